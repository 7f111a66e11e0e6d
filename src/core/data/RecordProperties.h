#pragma once

#include <memory>

#include "core/data/GDEUnlockTypeData.h"

// What the unlock offers need of a record, whatever its schema.
namespace kerbside {

class IGDEPropertyUnlockType {
public:
    virtual ~IGDEPropertyUnlockType() = default;
    virtual std::shared_ptr<GDEUnlockTypeData> UnlockType() const = 0;
};

class IGDEPropertyIsunlcok {
public:
    virtual ~IGDEPropertyIsunlcok() = default;
    virtual bool Isunlcok() const = 0;
    virtual void SetIsunlcok(bool owned) = 0;
};

class IGDEPropertyMoney {
public:
    virtual ~IGDEPropertyMoney() = default;
    virtual int Money() const = 0;
};

}  // namespace kerbside
