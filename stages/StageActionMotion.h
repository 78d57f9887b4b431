// Motion for a stage's picture swaps: the object shows its new picture at once (handlers and
// their timings stay as they are) and springs from a slight sideways stretch back to its size, so
// that a locker flung open or a wall stripped bare reads as a movement on a phone, not as a bare
// swap. Sideways, so that what stands on the floor stays on it.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"

// The object's Image shows the picture; nothing when the object is gone or has no Image.
void setSprite(const engine::ObjectHandle& object, const engine::Sprite& sprite);
// The same, with the spring: 0.2 s from 106 % of its width back to its own scale.
void setSpriteWithSpring(const engine::ObjectHandle& object, const engine::Sprite& sprite);
