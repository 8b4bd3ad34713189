#pragma once
// Tests run as root on the build machines, and root writes into read-only folders. This
// lowers the powers that let it for the lifetime of the object (ctest runs each test in its
// own process) so a read-only folder refuses writes as it would for a user.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class WithoutRootOverride {
 public:
  WithoutRootOverride() {
    if (::geteuid() != 0 || syscall(SYS_capget, &header_, data_) != 0) return;
    saved_ = data_[0].effective;
    data_[0].effective &= ~kPowers;
    lowered_ = syscall(SYS_capset, &header_, data_) == 0;
  }
  ~WithoutRootOverride() {
    if (!lowered_) return;
    data_[0].effective = saved_;
    syscall(SYS_capset, &header_, data_);
  }
  // False where the powers were needed and could not be lowered.
  bool Active() const { return ::geteuid() != 0 || lowered_; }

 private:
  static constexpr unsigned kPowers =
      (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data_[2]{};
  unsigned saved_ = 0;
  bool lowered_ = false;
};
