#pragma once

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// The base of a component of which a scene has one. A second one destroys its own object.
template <class T>
class wSingleton : public Component {
public:
    /// None when the scene has none; it is never created.
    static Ref<T> Instance() {
        if (!m_instance) m_instance = FindComponent<T>();
        return m_instance;
    }

    void OnCreate() override {
        if (!m_instance) m_instance = static_cast<T*>(this);
        if (m_instance != static_cast<T*>(this)) Destroy(GetObject());
    }

private:
    static inline Ref<T> m_instance;
};

}  // namespace kerbside
