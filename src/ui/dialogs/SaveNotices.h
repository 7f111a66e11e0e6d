#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class MessageBox;

/// Tells the player, in the message box, what has happened to their save: each notice once, one at
/// a time, until they answer it. A box that went with its scene before it was answered comes back
/// in the next one; a box that shows something else is waited for.
class SaveNotices : public Component {
public:
    static void Describe(TypeInfo<SaveNotices>& type);

    /// Made once and kept for the whole run.
    static void Start();

    void OnFrame() override;

private:
    void Answered();

    static inline Ref<SaveNotices> sington;
    std::deque<std::string> waiting;
    Ref<MessageBox> box;  ///< While it shows the first of `waiting`.
};

}  // namespace kerbside
