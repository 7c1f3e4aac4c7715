/*
 * Enrols the mask with the UI system of its object's world on enabling and withdraws it on
 * disabling.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

void RectMask2D::OnEnable() { UiSystem::Of(gameObject()->world()).Register(this); }
void RectMask2D::OnDisable() { UiSystem::Of(gameObject()->world()).Unregister(this); }

}  // namespace engine::ui
