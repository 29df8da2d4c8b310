#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mwv {

// A catalogue's rule for the plural forms of a word, as its header gives it:
// "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);".
// The expression is C's, over the unsigned number n, as gettext reads it.
class PluralForms {
 public:
  // English's: one and other.
  PluralForms();

  // The rule of a Plural-Forms header value; nothing when it is not one
  // (any bytes: catalogue files come from outside).
  static std::optional<PluralForms> Parse(std::string_view header);

  int Count() const { return count_; }
  // The form for n, 0..Count()-1.
  int FormOf(unsigned long long n) const;

  enum class Op : std::uint8_t {
    N, Number, Not, Multiply, Divide, Modulo, Add, Subtract, Less, Greater, LessEqual, GreaterEqual, Equal, NotEqual,
    And, Or, Choose
  };
  struct Node {
    Op op = Op::Number;
    std::uint64_t value = 0;  // a Number's
    int a = -1, b = -1, c = -1;  // operands, by index
  };

 private:
  std::uint64_t Evaluate(int node, std::uint64_t n) const;

  int count_ = 2;
  std::vector<Node> nodes_;
  int root_ = -1;
};

}  // namespace mwv
