#pragma once

#include <string_view>

struct GameEconomy;

// What the garage's buttons do to the player's progress, without a scene: the screens call
// these and show the result.

/// The two currencies a garage item may be priced in.
enum class Currency { Coins, Gems };

/// What a purchase came to.
enum class PurchaseResult {
  Bought,        ///< paid and unlocked
  AlreadyOwned,  ///< nothing spent
  NotForSale,    ///< priced below 1 in that currency; nothing spent
  CantAfford,    ///< the balance is below the price; nothing spent
  NoSuchItem,    ///< the index is outside the catalogue (logged); nothing spent
};

/// A price below 1 means "not for sale in that currency" (the garage shows "n/a").
inline bool ForSale(int price) {
  return price >= 1;
}

/// `index` when it is a position of a list of `count` entries; otherwise logs `what` and the
/// fault and returns the nearest position (0 for an empty list, which callers check first).
int ClampedIndex(int index, int count, std::string_view what);

/// Buys vehicle `index` (0-based) with `currency`: the balance drops by the price and the
/// vehicle is unlocked, both in one save write.
PurchaseResult BuyVehicle(GameEconomy& catalogue, int index, Currency currency);
/// The same for character `index`.
PurchaseResult BuyCharacter(GameEconomy& catalogue, int index, Currency currency);

/// Whether pressing equip on an item equips it: it must be owned, and either not equipped yet
/// or the pending trial ride (which the race would use instead) must be replaced.
bool EquipTakesEffect(bool unlocked, bool equipped, bool trialPending);

/// Makes vehicle `index` the equipped one: clears `Equipped` on the current vehicle (a current
/// index outside the catalogue is logged and clamped), sets the current index, sets `Equipped`
/// on the new one; one save write.
void EquipVehicle(GameEconomy& catalogue, int index);
/// The same for character `index`.
void EquipCharacter(GameEconomy& catalogue, int index);

/// Buys store pack `index` (0-based) for its price in gems and grants it: one save write.
/// Returns CantAfford (nothing changed) when the gems don't reach the price, NoSuchItem for an
/// index outside the packs, NotForSale for a negative price.
PurchaseResult BuyStorePack(GameEconomy& catalogue, int index);

/// The local store: grants pack `index`'s coins, gems, riders and vehicles (ids outside the
/// catalogue are logged and skipped). Offline there is no payment to wait for, so it always
/// succeeds.
void GrantStorePack(GameEconomy& catalogue, int index);
