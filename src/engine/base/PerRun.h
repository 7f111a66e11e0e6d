#pragma once

// A run lasts from the application's launch to its end; one process may have several in a row.
namespace kerbside {

/// Has `cleanUp` called when the run ends, in reverse order of registration.
void AtEndOfRun(void (*cleanUp)(void*), void* context);

/// Discards everything that belongs to the run.
void EndRun();

/// A class-wide value that starts afresh with every run: `static inline RunLocal<int> count;`
template <class T>
class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;

    T& operator*() {
        if (!value) {
            value = new T();
            AtEndOfRun(&Discard, this);
        }
        return *value;
    }
    T* operator->() { return &**this; }

    /// Null until the value has been used in this run.
    T* IfUsed() const { return value; }

private:
    static void Discard(void* self) {
        T*& value = static_cast<RunLocal*>(self)->value;
        delete value;
        value = nullptr;
    }

    T* value = nullptr;
};

template <class T>
inline RunLocal<T> runInstance;

/// The run's one T, made on first use. Whatever its constructor uses outlives it.
template <class T>
T& PerRun() {
    return *runInstance<T>;
}

/// The run's one T if something has used it yet, otherwise null.
template <class T>
T* PerRunIfUsed() {
    return runInstance<T>.IfUsed();
}

}  // namespace kerbside
