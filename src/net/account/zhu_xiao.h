#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text/text.h"

namespace starpath {

// The panel that cancels the account. Its confirm button is locked at first, to make the parent read it.
class ZhuXiao : public Component {
 public:
  static void Describe(Class<ZhuXiao>& c);

  Ref<Button> mConfirm;
  Ref<Text> mConfirmText;

  // Locks the button for ten seconds from now. The panel must be showing.
  void ZhuXiaoCommand();
  void ClickZhuXiao();
  void ClickCancle();

 private:
  Routine ZhuXiaoBtn();
};

}  // namespace starpath
