#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CaseNames.h"
#include "TestFolder.h"
#include "platform/device/ContentJson.h"
#include "vehicle/RiderModel.h"
#include "vehicle/VehicleModel.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

TEST(VehicleContent, ShippedFilesLoadInCatalogueOrder) {
  auto vehicles = LoadVehicleModels(kContent / "vehicles.json");
  ASSERT_EQ(vehicles.size(), 8u);
  int quads = 0;
  for (auto& v : vehicles) quads += v.quad;
  EXPECT_EQ(quads, 2);
  EXPECT_EQ(vehicles[0].gameplay.speed, 55);
  auto riders = LoadRiderModels(kContent / "riders.json");
  ASSERT_EQ(riders.size(), 8u);
  EXPECT_EQ(riders[0].name, "Max");
}

struct Fault {
  const char* name;
  const char* pointer;   // where the bad value goes
  nlohmann::json value;  // null: remove the key
  const char* path;      // expected JSON path in the error
  const char* fault;     // part of the expected message
};

void PrintTo(const Fault& c, std::ostream* os) {
  *os << c.name;
}

const Fault kFaults[] = {
    {"missing mass", "/vehicles/2/frame/mass", nullptr, "/vehicles/2/frame", "missing \"mass\""},
    {"zero radius", "/vehicles/0/rearWheel/radius", 0.0, "/vehicles/0/rearWheel/radius",
     "must lie"},
    {"bad colour", "/vehicles/1/frame/color", "red", "/vehicles/1/frame/color", "#rrggbb"},
    {"concave frame", "/vehicles/0/frame/polygons/0",
     nlohmann::json::parse("[[0,0],[1,0],[0.2,0.2],[0,1]]"), "/vehicles/0/frame/polygons/0",
     "not convex"},
    {"unknown key", "/vehicles/3/gameplay/sped", 55, "/vehicles/3/gameplay", "unknown key"},
    {"wheels swapped", "/vehicles/0/frontWheel/position", nlohmann::json::parse("[-2, 0]"),
     "/vehicles/0/frontWheel/position", "ahead"},
    {"pitch order", "/vehicles/0/engine/pitch", nlohmann::json::parse("[1.5, 1.0]"),
     "/vehicles/0/engine/pitch", "lowest"},
    {"bad kind", "/vehicles/0/kind", "car", "/vehicles/0/kind", "motorbike"},
};

class VehicleContentFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(VehicleContentFaults, NameTheFilePathAndFault) {
  const Fault& f = GetParam();
  nlohmann::json doc = nlohmann::json::parse(std::ifstream(kContent / "vehicles.json"));
  nlohmann::json::json_pointer ptr(f.pointer);
  if (f.value.is_null()) {
    doc[ptr.parent_pointer()].erase(ptr.back());
  } else {
    doc[ptr] = f.value;
  }
  TestFolder folder;
  std::ofstream(folder / "vehicles.json") << doc.dump();
  try {
    LoadVehicleModels(folder / "vehicles.json");
    FAIL() << f.name << ": loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.JsonPath(), f.path) << f.name;
    EXPECT_NE(e.Fault().find(f.fault), std::string::npos) << f.name << ": " << e.what();
    EXPECT_EQ(e.File(), folder / "vehicles.json");
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, VehicleContentFaults, ::testing::ValuesIn(kFaults), RowName());

TEST(RiderContent, ABadValueNamesItsPlace) {
  nlohmann::json doc = nlohmann::json::parse(std::ifstream(kContent / "riders.json"));
  doc["riders"][5]["colors"]["helmet"] = "#12345";
  TestFolder folder;
  std::ofstream(folder / "riders.json") << doc.dump();
  try {
    LoadRiderModels(folder / "riders.json");
    FAIL();
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.JsonPath(), "/riders/5/colors/helmet");
  }
}

}  // namespace
