#include "data/LevelProgress.h"

#include "data/EconomyManager.h"
#include "data/SaveFileTags.h"
#include "data/SaveValueText.h"

void LevelProgress::WriteThrough(const char* attribute, const std::string& text) const {
  if (!EconomyManager::instance) return;
  EconomyManager::instance->SaveAttributeValueById(section, SaveFileTags::Level, id, attribute,
                                                   text);
}

void LevelProgress::SetCompleted(bool value) {
  completed = value;
  WriteThrough(SaveFileTags::completed, SaveValueText::Bool(value));
}

void LevelProgress::SetHighscore(int value) {
  highscore = value;
  WriteThrough(SaveFileTags::highScore, SaveValueText::Int(value));
}

void LevelProgress::SetBest_time(float value) {
  best_time = value;
  WriteThrough(SaveFileTags::bestTime, SaveValueText::Decimal(value));
}

void LevelProgress::SetBailoutDistance(float value) {
  bailoutDistance = value;
  WriteThrough(SaveFileTags::bailOutDistance, SaveValueText::Decimal(value));
}

void LevelProgress::SetMost_Stars(int value) {
  most_Stars = value;
  WriteThrough(SaveFileTags::mostStars, SaveValueText::Int(value));
}
