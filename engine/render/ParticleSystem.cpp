/*
 * Simulates a pool of specks on the CPU and shows each through its own child object. Update first
 * ages and moves the living, then turns the emission rate into whole specks and spawns them
 * through the same Emit that bursts use. Dead specks stay in the pool with their object inactive
 * until FreeSlot hands them out again. Awake has to run before the first Emit, because new specks
 * are given the material it makes.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

glm::vec3 RandomDirection() {
    // Uniform on the sphere: a uniform height and a uniform angle round it.
    const float y = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, 6.2831853f);
    // Keeps the result at unit length: y = 0.6 gives a ring of radius 0.8. The max stops rounding
    // from handing sqrt a negative number.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

}  // namespace

void ParticleSystem::Awake() {
    material_ = std::make_shared<Material>("Unlit/Transparent");
    material_->SetName(gameObject().name() + " particles");
    material_->SetColor(startColor_);
    playing_ = playOnAwake;
}

// Before Awake there is no material yet; the colour is then only stored, and Awake applies it.
void ParticleSystem::SetStartColor(const glm::vec4& colour) {
    startColor_ = colour;
    if (material_)
        material_->SetColor(colour);
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(
        std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.alive; }));
}

// Reuses a dead speck before growing the pool. The pointer leads into pool_, so it holds only
// until the next push_back.
ParticleSystem::Particle* ParticleSystem::FreeSlot() {
    for (Particle& particle : pool_) {
        if (!particle.alive)
            return &particle;
    }
    if (static_cast<int>(pool_.size()) >= maxParticles)
        return nullptr;
    MeshRenderer& speck = MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, "Speck", material_);
    speck.castShadows = false;
    speck.gameObject().SetParent(&gameObject(), false);
    speck.gameObject().SetLayer(gameObject().layer());
    speck.gameObject().SetActive(false);
    pool_.push_back({&speck.gameObject()});
    return &pool_.back();
}

void ParticleSystem::Spawn(Particle& particle) {
    const glm::vec3 direction = RandomDirection();
    // The cube root spreads births evenly through the volume: a random value of 0.125 gives half
    // the radius, within which lies an eighth of the sphere.
    particle.position =
        transform().position() + direction * shapeRadius * std::cbrt(Random::Value());
    particle.velocity = direction * startSpeed;
    particle.age = 0.0f;
    particle.alive = true;
    if (GameObject* body = particle.body.Get())
        body->SetActive(true);
    Show(particle);
}

void ParticleSystem::Show(Particle& particle) const {
    GameObject* body = particle.body.Get();
    if (!body)
        return;
    // Share of life left, used as the scale: age 0.4 of 1.6 s draws the speck at 0.75 of
    // startSize. A zero lifetime skips the division.
    const float left = startLifetime > 0.0f ? 1.0f - particle.age / startLifetime : 0.0f;
    body->transform().SetPosition(particle.position);
    body->transform().SetLocalScale(glm::vec3(startSize * std::max(0.0f, left)));
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Particle* slot = FreeSlot();
        if (!slot)
            return;
        Spawn(*slot);
    }
}

void ParticleSystem::Update() {
    const float step = Time::deltaTime();
    for (Particle& particle : pool_) {
        if (!particle.alive)
            continue;
        particle.age += step;
        if (particle.age >= startLifetime) {
            particle.alive = false;
            if (GameObject* body = particle.body.Get())
                body->SetActive(false);
            continue;
        }
        // Velocity moves on before position, so the step already uses the new speed.
        particle.velocity += acceleration * step;
        particle.position += particle.velocity * step;
        Show(particle);
    }
    if (!playing_) {
        emissionDebt_ = 0.0f;
        return;
    }
    // Whole specks are paid out and the fraction carried over: at 6 a second and 0.1 s steps the
    // debt goes 0.6, then 1.2, which emits one and keeps 0.2. Specks that find no free slot are
    // dropped, not owed.
    emissionDebt_ += emissionRate * step;
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
}

// Switched off, the cloud is gone: it starts afresh when the object comes back.
void ParticleSystem::OnDisable() {
    for (Particle& particle : pool_) {
        particle.alive = false;
        if (GameObject* body = particle.body.Get())
            body->SetActive(false);
    }
    emissionDebt_ = 0.0f;
}

}  // namespace engine
