#include "menu/DisableMe.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void DisableMe::OnEnable() {
  // Switching the object off stops the sequence, so each enable waits afresh.
  StartCoroutine(GoLater());
}

engine::Sequence DisableMe::GoLater() {
  co_await engine::WaitForSeconds{time};
  if (destroy) {
    engine::Destroy(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}
