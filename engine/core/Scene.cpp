/*
 * Keeps a scene's objects in one flat vector of owning pointers, parents and children alike, with
 * each object storing its own index so that removal needs no search. Adopt and Remove are the two
 * halves of a transfer between scenes, which MoveIn applies to a whole subtree.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Children are owned by the scene too; drop the links first so no destructor walks them.
    for (auto& object : objects_) {
        object->parent_ = nullptr;
        object->children_.clear();
    }
    objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), *this));
    GameObject& created = *object;
    Adopt(std::move(object));
    if (parent)
        created.SetParent(parent, false);
    return created;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Remove(GameObject& object) {
    std::size_t index = object.sceneIndex_;
    std::unique_ptr<GameObject> removed = std::move(objects_[index]);
    // The last object fills the gap: with five objects, removing index 1 moves the one at 4 to 1
    // and rewrites its index, so the order of objects_ is not kept.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
    removed->scene_ = nullptr;
    return removed;
}

void Scene::MoveIn(GameObject& object) {
    if (object.scene_ != this && object.scene_)
        Adopt(object.scene_->Remove(object));
    for (GameObject* child : object.children())
        MoveIn(*child);
}

}  // namespace engine
