#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name, its build index and the objects it owns.
class Scene {
public:
    // Out of line: the object list needs GameObject complete.
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Runtime;

    void Adopt(std::unique_ptr<GameObject> object);
    // Moves the object and its descendants here from whatever scene holds them.
    void MoveIn(GameObject& object);
    std::unique_ptr<GameObject> Remove(GameObject& object);

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
