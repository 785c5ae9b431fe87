/*
 * Passes a submit on to OnClick, provided that Answers allows it.
 */
#include "engine/ui/button.h"

namespace pluck {

void Button::Submit() {
  if (Answers()) OnClick.Invoke();
}

}  // namespace pluck
