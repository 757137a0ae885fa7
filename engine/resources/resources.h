// Resources: assets by path. Content registers what an editor project would hold (object
// templates, sprites, textures, audio clips, settings assets) under a path and a type; the game
// loads them by path, at once or on a later frame. A missing path, or an asset of another type,
// answers null.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/async_operation.h"

namespace engine {

template <typename T>
class ResourceRequest;

class Resources {
  public:
    // The asset of type T at `path`, or null.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Find(path, typeid(T)));
    }
    // Looks the asset up on a later frame; the request reports progress, then holds the asset
    // (or null) once done.
    template <typename T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::shared_ptr<ResourceRequest<T>>(new ResourceRequest<T>(path));
        Track(request);
        return request;
    }

    // Registers an asset under a path; a second asset of the same type and path replaces it.
    template <typename T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        Add(
            std::move(path), typeid(T), [asset] { return std::shared_ptr<void>(asset); }, true);
    }
    // Registers an asset made on its first load and kept from then on (drawn art, synthesized
    // sounds).
    template <typename T>
    static void RegisterLazy(std::string path, std::function<std::shared_ptr<T>()> make) {
        Add(
            std::move(path), typeid(T),
            [make = std::move(make)] { return std::shared_ptr<void>(make()); }, false);
    }
    template <typename T>
    static bool Contains(std::string_view path) {
        return Has(path, typeid(T));
    }
    // Forgets every registration (tests).
    static void Clear();

    static std::shared_ptr<void> Find(std::string_view path, std::type_index type);

  private:
    static void Add(std::string path, std::type_index type,
                    std::function<std::shared_ptr<void>()> make, bool ready);
    static bool Has(std::string_view path, std::type_index type);
    static void Track(std::shared_ptr<AsyncOperation> request);
};

// A resource load in progress.
template <typename T>
class ResourceRequest final : public AsyncOperation {
  public:
    // The asset once done (null while loading, and for a missing path).
    const std::shared_ptr<T>& asset() const { return asset_; }

  private:
    friend class Resources;
    explicit ResourceRequest(std::string_view path) : path_(path) {}
    void Finish() override { asset_ = Resources::Load<T>(path_); }

    std::string path_;
    std::shared_ptr<T> asset_;
};

}  // namespace engine
