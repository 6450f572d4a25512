#include <gtest/gtest.h>

#include "data/GameEconomy.h"
#include "rewards/HousePromotions.h"

namespace {

using engine::ArtPart;
using engine::Color;

VehicleModel Model(const char* name, Color body) {
  VehicleModel m;
  m.name = name;
  m.framePolygons = {{{-0.5f, 0}, {0.5f, 0}, {0.4f, 0.3f}}};
  m.frameColor = body;
  m.frontWheel.position = {0.7f, -0.3f};
  m.rearWheel.position = {-0.7f, -0.3f};
  m.frontWheel.radius = m.rearWheel.radius = 0.36f;
  return m;
}

TEST(HousePromotionsTest, EachItemOnSaleForCoinsIsPromotedWithItsNamePriceAndPicture) {
  GameEconomy catalogue;
  catalogue.vehicles.resize(3);
  catalogue.vehicles[0].Coins_To_Buy = 0;  // the free starter
  catalogue.vehicles[1].Coins_To_Buy = 2000;
  catalogue.vehicles[2].Coins_To_Buy = 5000;
  catalogue.characters.resize(2);
  catalogue.characters[0].Character_Name = "Max";
  catalogue.characters[1].Character_Name = "Lena";
  catalogue.characters[1].Coins_To_Buy = 1500;
  const std::vector<VehicleModel> vehicles = {Model("Trail Hopper", Color::Hex(0xd23a2a)),
                                              Model("Dune Dart", Color::Hex(0xf2a81d))};
  RiderModel lena;
  lena.helmet = Color::Hex(0x2f7de1);
  lena.suit = Color::Hex(0x112233);
  const std::vector<RiderModel> riders = {RiderModel{}, lena};

  const auto promotions = HousePromotions(catalogue, vehicles, riders);
  ASSERT_EQ(promotions.size(), 2u) << "the free items aside, and the vehicle without a model";
  EXPECT_EQ(promotions[0].Text(), "Dune Dart - 2000 coins");
  EXPECT_FALSE(promotions[0].rider);
  bool body = false;
  for (const ArtPart& part : promotions[0].vehicle) body |= part.color == Color::Hex(0xf2a81d);
  EXPECT_TRUE(body) << "drawn in its model's colours";
  const engine::Bounds b = engine::ArtBounds(promotions[0].vehicle);
  EXPECT_NEAR(b.min.y, -0.66f, 1e-4f) << "down to the bottom of its wheels";

  EXPECT_EQ(promotions[1].Text(), "Lena - 1500 coins");
  ASSERT_TRUE(promotions[1].rider);
  EXPECT_EQ(promotions[1].rider->helmet, lena.helmet);
  EXPECT_EQ(promotions[1].rider->shirt, lena.suit);
  EXPECT_TRUE(promotions[1].vehicle.empty());
}

}  // namespace
