#pragma once

/// The catalogue of record keys. Each constant is named by schema and key: `LevelData_level1` is
/// "level1", and `Item_car1_Paint1` is "car1_Paint1".
namespace kerbside::GDEItemKeys {

// clang-format off
#define KEY(schema, key) inline constexpr const char* schema##_##key = #key;
#define ONE_TO_FOUR(schema, stem) \
    KEY(schema, stem##1) KEY(schema, stem##2) KEY(schema, stem##3) KEY(schema, stem##4)
#define ONE_TO_FIVE(schema, stem) ONE_TO_FOUR(schema, stem) KEY(schema, stem##5)
#define ONE_TO_NINE(schema, stem) ONE_TO_FIVE(schema, stem) \
    KEY(schema, stem##6) KEY(schema, stem##7) KEY(schema, stem##8) KEY(schema, stem##9)
#define CAR(car) KEY(Car, car) \
    ONE_TO_FIVE(Item, car##_Paint) ONE_TO_FIVE(Item, car##_Borad) ONE_TO_FIVE(Item, car##_Wheel)

KEY(UserData, UserData)
ONE_TO_NINE(LevelData, level)  KEY(LevelData, level10)
ONE_TO_NINE(LevelData, level1) KEY(LevelData, level20)
ONE_TO_NINE(LevelData, level2) KEY(LevelData, level30)
ONE_TO_NINE(LevelData, level3) KEY(LevelData, level40)
CAR(car4) CAR(car1) CAR(car3) CAR(car6) CAR(car5) CAR(car2) CAR(car8) CAR(car7)
ONE_TO_FOUR(SceneData, scene)
KEY(UnlockType, Coin) KEY(UnlockType, WatchAd) KEY(UnlockType, CoinAndWatchAd)

#undef CAR
#undef ONE_TO_NINE
#undef ONE_TO_FIVE
#undef ONE_TO_FOUR
#undef KEY
// clang-format on

}  // namespace kerbside::GDEItemKeys
