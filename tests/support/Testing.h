// Library headers that nearly every test needs. They are precompiled; files still include what
// they use.
#include <algorithm>
#include <chrono>
#include <coroutine>
#include <filesystem>
#include <functional>

#include <fmt/core.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
