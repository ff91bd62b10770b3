#include "DirectiveExplanation.h"

#include "EditorProgram.h"

#include <QCoreApplication>
#include <QStringList>

#include <variant>

namespace tessivar::ui {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("DirectiveExplanation", text);
}

QString Registers(const std::vector<int>& registers)
{
    // Register numbers become a comma list: {1, 3} gives "R(1), R(3)", and an empty list gives an
    // empty string.
    QStringList names;
    for (const int number : registers)
        names.append(QStringLiteral("R(%1)").arg(number));
    return names.join(QStringLiteral(", "));
}

QString Explained(const DirectiveExpansion& expansion)
{
    QStringList programs;
    for (const std::string& program : expansion.programs)
        programs.append(QString::fromStdString(program));
    QStringList lines{
        Translated("/@%1 のプログラム: %2")
            .arg(QString::fromUtf8(DirectiveKeyword(expansion.directive.kind)), programs.join(QStringLiteral(", ")))};
    // With no arguments, the arguments line is left out.
    if (!expansion.directive.arguments.empty())
        lines.append(Translated("引数: %1").arg(Registers(expansion.directive.arguments)));
    // A result of 0 leaves the result line out.
    if (expansion.directive.result != 0)
        lines.append(Translated("結果: R(%1)").arg(expansion.directive.result));
    lines.append(Translated("追加される行: %1").arg(expansion.lines));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString ExplainDirective(const ProgramDocument& document, const QPlainTextEdit& editor, int line)
{
    const auto described
        = DescribeDirective(EditorProgram(document, editor), static_cast<std::size_t>(line), WindowLinkOptions());
    // A link error yields only its message, not a partial explanation.
    if (const auto* error = std::get_if<LinkError>(&described))
        return LinkErrorMessage(*error);
    return Explained(std::get<DirectiveExpansion>(described));
}

bool DirectiveLinks(const ProgramDocument& document, const QString& line)
{
    const ProgramSource alone{ProgramPath(document), {line.toStdString()}};
    // Only whether the linker could describe the directive counts; the expansion itself is thrown
    // away.
    return std::holds_alternative<DirectiveExpansion>(DescribeDirective(alone, 0, WindowLinkOptions()));
}

} // namespace tessivar::ui
