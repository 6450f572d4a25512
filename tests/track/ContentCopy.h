#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "TestFolder.h"

namespace tracktest {

/// A fresh copy of the authored content in a temporary folder, to change and load.
class ContentCopy {
 public:
  ContentCopy() {
    std::filesystem::path source = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";
    std::filesystem::copy(source, dir(), std::filesystem::copy_options::recursive);
  }
  std::filesystem::path dir() const { return folder_.Path() / "content"; }
  std::filesystem::path File(const std::string& relative) const { return dir() / relative; }

  std::string Text(const std::string& relative) const {
    std::ifstream in(File(relative));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// Rewrites a JSON file after `change`.
  void Edit(const std::string& relative,
            const std::function<void(nlohmann::ordered_json&)>& change) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(Text(relative));
    change(json);
    std::ofstream(File(relative)) << json.dump(2);
  }

 private:
  TestFolder folder_;
};

}  // namespace tracktest
