#include "paper_size.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace mwv {
namespace {

TEST(PaperSize, LetterForItsSizeAndA4ForEveryOther) {
  struct Case {
    const char* name;
    int width, height;
    PdfPageSize page;
  };
  for (const Case& c :
       {Case{"A4", 210, 297, kA4Page}, Case{"US Letter", 216, 279, kLetterPage}, Case{"unreadable", 0, 0, kA4Page},
        Case{"Letter turned", 279, 216, kA4Page}, Case{"Legal", 216, 356, kA4Page}}) {
    EXPECT_EQ(PaperOfMillimetres(c.width, c.height), c.page) << c.name;
  }
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// The real locales (Debian's locales-all): the United States print on Letter,
// Germany on A4; the setting is read at each call.
TEST(PaperSize, FollowsTheLocalesPaper) {
  const ScopedEnvironment all("LC_ALL", nullptr);
  const LocalePaperSize locale;
  {
    const ScopedEnvironment paper("LC_PAPER", "en_US.UTF-8");
    EXPECT_EQ(locale.PaperSize(), kLetterPage);
  }
  {
    const ScopedEnvironment paper("LC_PAPER", "de_DE.UTF-8");
    EXPECT_EQ(locale.PaperSize(), kA4Page);
  }
  {
    const ScopedEnvironment paper("LC_PAPER", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(locale.PaperSize(), kA4Page) << "a locale that does not exist";
  }
}

}  // namespace
}  // namespace mwv
