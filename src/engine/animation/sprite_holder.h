// Lets an animation swap the sprite of an object without caring what shows it.
#pragma once

class Component;
class SceneObject;
struct Sprite;

// The object's SpriteRenderer, else its Image, else its SpriteMask. Null when it has none of them.
Component* FindSpriteHolder(const SceneObject& object);

// Of a component that FindSpriteHolder gave.
const Sprite*& SpriteOf(Component& holder);
