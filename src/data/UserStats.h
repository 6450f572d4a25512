#pragma once

/// The player's balances and current selection. Every setter writes its value to the save file.
class UserStats {
 public:
  int User_Expericence() const { return user_Expericence; }
  void SetUser_Expericence(int value);
  int User_Level() const { return user_Level; }
  void SetUser_Level(int value);
  /// The coin balance: 0 to 2^31 - 1 as loaded and as paid into; buyers check it before
  /// spending.
  int User_Coins() const { return user_Coins; }
  void SetUser_Coins(int value);
  /// Pays `amount` (negative to spend) into the coin balance, held to 0..2^31 - 1:
  /// a payout that would pass the most an int holds stops there.
  void AddUser_Coins(int amount);
  int User_Stars() const { return user_Stars; }
  void SetUser_Stars(int value);
  /// The gem balance; as the coin balance.
  int User_Gems() const { return user_Gems; }
  void SetUser_Gems(int value);
  /// Pays `amount` (negative to spend) into the gem balance, held to 0..2^31 - 1:
  /// a payout that would pass the most an int holds stops there.
  void AddUser_Gems(int amount);
  /// 0-based position of the equipped vehicle.
  int User_Current_Vehicle() const { return user_Current_Vehicle; }
  void SetUser_Current_Vehicle(int value);
  /// 0-based position of the equipped rider.
  int User_Current_Character() const { return user_Current_Character; }
  void SetUser_Current_Character(int value);

 private:
  int user_Expericence = 0;
  int user_Level = 0;
  int user_Coins = 0;
  int user_Stars = 0;
  int user_Gems = 0;
  int user_Current_Vehicle = 0;
  int user_Current_Character = 0;
};
