/*
 * Neutralises a leftover banner object: on creation it logs an error, deactivates and renames the
 * object, and empties its image. A click is followed only if something has since given the image a
 * sprite.
 */
#include "services/banner/houseadnew.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/Links.h"
#include "engine/net/Transfer.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"

namespace kerbside {

void houseadnew::Describe(TypeInfo<houseadnew>& type) {
    type.Base<SDKComponent>()
        .Field("bannerid", &houseadnew::bannerid)
        .Field("banneridIos", &houseadnew::banneridIos)
        .Field("bannerurl", &houseadnew::bannerurl)
        .Method("OnClick", &houseadnew::OnClick);
}

void houseadnew::OnCreate() {
    Log::Error("{} should be delete :{}", Name(), static_cast<float>(Time::Real()));
    GetObject().SetActive(false);
    GetObject().SetName("housead");
    if (const Ref<Image> image = GetComponent<Image>()) {
        // Without a sprite OnClick does nothing, and zero alpha hides the bare image.
        image->sprite = nullptr;
        image->colour = {1, 1, 1, 0};
    }
    FreashData();
}

void houseadnew::FreashData() {
    // Zero scale keeps it invisible even if the object is activated again.
    GetTransform().SetLocalScale(Vec3(0));
}

void houseadnew::OnClick() {
    const Ref<Image> image = GetComponent<Image>();
    if (image && image->sprite) StartTask(FollowLink());
}

Task houseadnew::FollowLink() {
    // The parameter is joined with an ampersand, so bannerurl must already carry a query. The
    // reply's body is itself the address to open.
    const auto transfer = Transfer::Get(bannerurl + "&givelink=1", {});
    co_await transfer->Finished();
    Links::Open(transfer->Body());
}

}  // namespace kerbside
