#pragma once

#include <cstdint>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

// Something a material can sample: an image from disk or what a camera rendered. The GL backend
// keeps the GPU copy and re-uploads when `contentVersion` moves on.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int width() const { return width_; }    ///< [px]
    int height() const { return height_; }  ///< [px]
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) {
        filterMode_ = mode;
        ++contentVersion_;
    }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) {
        wrapMode_ = mode;
        ++contentVersion_;
    }
    std::uint64_t contentVersion() const { return contentVersion_; }
    // Unique for the life of the process, so a backend can key its GPU copies on it.
    std::uint64_t id() const { return id_; }

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        ++contentVersion_;
    }
    void Touch() { ++contentVersion_; }

private:
    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
    WrapMode wrapMode_ = WrapMode::Repeat;
    std::uint64_t contentVersion_ = 1;
    std::uint64_t id_ = ++lastId_;
    static inline std::uint64_t lastId_ = 0;
};

}  // namespace engine
