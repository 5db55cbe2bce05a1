#pragma once

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// The procedural motions of the monster models, bound to what the monster controllers drive:
// the walking speed "agent_speed", "attack" at a kill, "idle" and "revive" when the round goes
// on after one, and the dog's gaits "walk", "run" and "eat". Each binds on a model built by
// MonsterRig; a pivot the model lacks gets no motion.
class MonsterAnimations {
public:
    // The head floats and sways, the organs and entrails trail it, the head lunges to kill.
    static void BindKrasue(engine::Animator& animator, engine::GameObject& model);
    // A shuffling sway, a bend from the waist to kill, a spin back to life.
    static void BindWitch(engine::Animator& animator, engine::GameObject& model);
    // A lurch from foot to foot with a lolling upper body that stoops to kill.
    static void BindCharlie(engine::Animator& animator, engine::GameObject& model);
    // A trot of diagonal leg pairs, a bite to kill and a gnawing to eat.
    static void BindDog(engine::Animator& animator, engine::GameObject& model);
};

}  // namespace game
