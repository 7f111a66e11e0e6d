#pragma once

namespace kerbside {

enum class MoreGameDialogType {
    TapSperatorMoreGame,  ///< The window with tabs.
    SplashMoreGameList,   ///< The full-screen list.
};

}  // namespace kerbside
