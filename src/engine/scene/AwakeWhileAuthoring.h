#pragma once

namespace kerbside {

/// A second base for components that designers' operations need to find working, as a ground probe
/// needs colliders. They alone are created, enabled and disabled in the authoring mode.
struct AwakeWhileAuthoring {};

}  // namespace kerbside
