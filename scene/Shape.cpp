/*
 * Copies share the source's material, and setting a different material records a scene change.
 */
#include "Shape.h"

namespace tessivar::scene {

Shape::Shape(SceneObject* owner, const Shape& source)
    : PlacedObject(owner, source), materialSource_(source.materialSource_)
{}

void Shape::SetMaterialSource(Material* material)
{
    SetField(materialSource_, material);
}

} // namespace tessivar::scene
