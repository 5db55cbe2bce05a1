#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Material;

// A small cloud of glowing specks: emitted at a steady rate while playing or in a burst,
// drifting from a sphere round the object, shrinking to nothing over their life. Each speck is
// a pooled child sphere sharing one unlit, blended material, so the renderer draws them like
// any other mesh and a headless run keeps every value for tests to read.
class ParticleSystem : public Component {
public:
    // emission
    float emissionRate = 6.0f;  ///< specks a second while playing [1/s]
    int maxParticles = 24;      ///< alive at once; more are not emitted [count]
    bool playOnAwake = true;
    // each speck
    float startLifetime = 1.6f;                ///< [s]
    float startSpeed = 0.25f;                  ///< along a random direction [m/s]
    float startSize = 0.07f;                   ///< diameter at birth [m]
    float shapeRadius = 0.35f;                 ///< specks are born within this sphere [m]
    glm::vec3 acceleration{0.0f, 0.3f, 0.0f};  ///< a glow's specks rise [m/s²]

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Born at once, beyond the steady rate (still no more than maxParticles alive).
    void Emit(int count);
    // Specks alive now.
    int particleCount() const;
    // The colour every speck is drawn with, alpha included.
    glm::vec4 startColor() const { return startColor_; }
    void SetStartColor(const glm::vec4& colour);
    const std::shared_ptr<Material>& material() const { return material_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Particle {
        Ref<GameObject> body;
        glm::vec3 position{0.0f};  ///< world [m]
        glm::vec3 velocity{0.0f};  ///< [m/s]
        float age = 0.0f;          ///< [s]
        bool alive = false;
    };

    void Spawn(Particle& particle);
    Particle* FreeSlot();
    void Show(Particle& particle) const;

    std::vector<Particle> pool_;
    std::shared_ptr<Material> material_;
    glm::vec4 startColor_{1.0f};
    float emissionDebt_ = 0.0f;  ///< specks owed by the steady rate [count]
    bool playing_ = false;
};

}  // namespace engine
