#pragma once

#include <string>

#include "level/mission/EasyPrefabExData.h"

namespace kerbside {

/// A step of a level's mission. Siblings run one after another, and children are sub-steps. Starts
/// and completions happen within the call, so one may set off a whole chain of others.
class MissionNode : public EasyPrefabExData {
public:
    /// Which sibling starts when a step completes.
    enum class JumpType { NEXT, BACK, JUMP };

    std::string nodeName;           ///< The object is named after it and the step's state.
    bool isParent = false;          ///< Starts its first child.
    bool isParallel = false;        ///< As a parent, starts all its children.
    bool isAutoComplete = false;    ///< Completes as soon as it has started.
    bool isCompleteParent = false;  ///< Completes its parent when it completes.
    JumpType jumpType = JumpType::NEXT;
    int JumpTo = 0;  ///< The sibling index for JUMP.

    bool isActive = false;  ///< From its start to its completion.

    static void Describe(TypeInfo<MissionNode>& type);

    void OnStart() override { MissionInit(); }

    void GetExData() override;
    void SetExData(const ExData& list) override;

    virtual void MissionInit();
    virtual void MissionStart();
    virtual void MissionComplete();
    void MissionJump();
};

template <>
inline constexpr std::string_view storedTypeName<MissionNode::JumpType> = "MissionNode+JumpType";

}  // namespace kerbside
