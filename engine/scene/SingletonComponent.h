// The single-instance base of long-lived components: Instance() is the cached live instance, or
// the first live one found in the loaded scenes (cached), or none, with a log line.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

#include <string>

namespace engine {

template <class T> class SingletonComponent : public Component {
public:
    // The instance, or null when no live one exists ("<Type> is nothing" is logged then).
    static T* Instance() {
        if (T* cached = cache().get()) return cached;
        T* found = nullptr;
        if (auto* scenes = SceneManager::current()) found = scenes->findComponent<T>();
        cache() = ComponentHandle<T>(found);
        if (!found) log::info(std::string(T::TYPE_NAME) + " is nothing");
        return found;
    }

    // Whether this component is the one Instance() gives.
    bool isInstance() { return Instance() == static_cast<T*>(this); }

private:
    static ComponentHandle<T>& cache() {
        static ComponentHandle<T> instance;
        return instance;
    }
};

} // namespace engine
