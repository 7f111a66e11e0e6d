#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "promotion/protocol/PromotedGame.h"

namespace kerbside {

class PromotDetailFillItem;
class PromotSystemManagers;

/// Shows one promoted game as soon as the manager has one ready, and another at intervals.
class PromotItem : public Component {
public:
    Ref<SceneObject> itemRoot;  ///< Active exactly while a game is shown.
    Ref<PromotDetailFillItem> detailItem;
    std::vector<Ref<PromotDetailFillItem>> additionDetailItems;  ///< They show the same game.
    float updateBanenrTimeInterval = 60;  ///< Real seconds; 0 keeps the first game.

    bool waitToShow = true;
    float updateBanenrTimeLeft = 0;

    static void Describe(TypeInfo<PromotItem>& type);

    /// Activates a view, first making it from the template named like its class if need be. It
    /// survives scene loads.
    template <class T>
    static Ref<T> CheckAndCreate(Ref<T>& item) {
        if (!item) {
            const Ref<SceneObject> object = CreateView(Type::NameOf(typeid(T)));
            item = object ? object->GetComponent<T>() : nullptr;
        }
        if (item) item->GetObject().SetActive(true);
        return item;
    }

    template <class T>
    static Ref<T> Display(Ref<T>& item) {
        if (CheckAndCreate(item)) item->CheckInfoState();
        return item;
    }

    /// The view keeps its game and its timer.
    static void Hide(Ref<Component> item);

    template <class T>
    static void Destroy(Ref<T>& item) {
        if (item) kerbside::Destroy(std::exchange(item, nullptr)->GetObject());
    }

    /// Shows a game other than the present one if it can, and otherwise goes back to waiting.
    void CheckInfoState();
    /// Counts an impression; null clears the view.
    void DisplayInfo(const PromotGame& info);
    static void DisplayInfo(Ref<PromotDetailFillItem> item, const PromotGame& info);

    void OnFrame() override;

protected:
    virtual bool IsPromotInfoReady(PromotSystemManagers&) { return false; }
    virtual PromotGame GetPromotInfo(PromotSystemManagers&, const PromotGame& /*cullItem*/) {
        return nullptr;
    }

private:
    static Ref<SceneObject> CreateView(const std::string& name);
};

}  // namespace kerbside
