#pragma once

namespace kerbside {

/// Ends the application after this frame.
void Quit();
bool IsQuitting();

}  // namespace kerbside
