#include "AboutText.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace tessivar::ui {

namespace {

// The licence's name (its first line) and its copyright line, as the
// licence file that ships with the program has them.
QStringList LicenceLines()
{
    QFile file(QStringLiteral(":/help/LICENSE"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList shown{lines.value(0).trimmed().toHtmlEscaped()};
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("Copyright")))
            shown.append(line.trimmed().toHtmlEscaped());
    return shown;
}

} // namespace

QString AboutText()
{
    return QStringLiteral("<h3>Tessivar %1</h3><p>%2</p><p>%3</p><p>%4</p>")
        .arg(QStringLiteral(TESSIVAR_VERSION),
             QCoreApplication::translate("About", "Unlimited Register Machine のプログラムを書いて、3D で動かします。"),
             LicenceLines().join(QStringLiteral("<br>")),
             QCoreApplication::translate("About", "Qt %1 で動いています").arg(QString::fromLatin1(qVersion())));
}

} // namespace tessivar::ui
