/*
 * Locks the confirm button behind a countdown, and on confirmation hides the panel and leaves the
 * rest to Membership, which asks once more.
 */
#include "net/account/zhu_xiao.h"

#include <fmt/core.h>

#include "net/account/membership.h"

namespace starpath {
namespace {

constexpr int kLockedSeconds = 10;

}  // namespace

STARPATH_REGISTER(ZhuXiao);

void ZhuXiao::Describe(Class<ZhuXiao>& c) {
  c.Field("mConfirm", &ZhuXiao::mConfirm).Field("mConfirmText", &ZhuXiao::mConfirmText);
  c.Operation("ZhuXiaoCommand", &ZhuXiao::ZhuXiaoCommand);
  c.Operation("ClickZhuXiao", &ZhuXiao::ClickZhuXiao).Operation("ClickCancle", &ZhuXiao::ClickCancle);
}

void ZhuXiao::ZhuXiaoCommand() {
  mConfirm->interactable = false;
  // A countdown left from an earlier call would unlock the button too early and write over the
  // caption, so it is stopped first.
  StopAllRoutines();
  Start(ZhuXiaoBtn());
}

Routine ZhuXiao::ZhuXiaoBtn() {
  for (int n = kLockedSeconds; n > 0; --n) {
    mConfirmText->text = fmt::format("注销（{}）", n);
    co_await Seconds(1);
  }
  mConfirmText->text = "注销";
  mConfirm->interactable = true;
}

void ZhuXiao::ClickZhuXiao() {
  Object()->SetActive(false);
  Membership::Instance().ZhuXiao();
}

void ZhuXiao::ClickCancle() {
  Object()->SetActive(false);
}

}  // namespace starpath
