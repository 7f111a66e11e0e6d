#pragma once

#include "ui/panels/WidgetName.h"

namespace kerbside::Zolvi::Widget {

/// What the panel stack asks of a panel.
class IWidget {
public:
    virtual ~IWidget() = default;

    virtual WidgetName Id() const = 0;
    virtual void SetId(WidgetName id) = 0;
    /// It was last shown rather than hidden, whether or not its object is active.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    /// It is kept for the next push when it is popped.
    virtual bool IsPoolOnLoad() const = 0;
    virtual void SetIsPoolOnLoad(bool pooled) = 0;

    /// Before every show that a push causes.
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween) = 0;
    virtual void Hide(bool IsPlayTween) = 0;
    /// Refreshes the content.
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;
};

}  // namespace kerbside::Zolvi::Widget
