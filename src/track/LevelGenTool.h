#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

/// The level parameter generator run from the command line:
///
///   ridgeflip-levelgen --scene N --from I --to J [--min A --max B] [--count C | --random]
///                      [--front F --back B --time T] [--seed S] [--content DIR]
///
/// fills the orders of race scene N for positions I to J - 1 (content/levels/sceneN.json) and,
/// with --front/--back/--time, the Challange records at those positions (content/catalogue.json,
/// values only). Middle segment numbers are 1-based and drawn from A to B - 1 (default: every
/// middle segment). Nothing is written unless everything checks out. Returns the exit status:
/// 0 done (or --help), 2 refused (the reason goes to `err`), 1 a file could not be written.
int RunLevelGen(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                std::ostream& out, std::ostream& err);

/// The catalogue's text in its own layout: each list one record a line.
std::string CatalogueLayoutText(const std::string& json);
