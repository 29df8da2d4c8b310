#include "plural_forms.h"

#include <cctype>

namespace mwv {
namespace {

constexpr int kMostForms = 6;      // Arabic's; no language has more
constexpr int kDeepest = 64;       // nesting of an expression read
constexpr std::size_t kLongest = 1024;

class Parser {
 public:
  Parser(std::string_view text, std::vector<PluralForms::Node>& nodes) : text_(text), nodes_(nodes) {}

  // The whole text as one expression, or -1.
  int Whole() {
    const int root = Conditional();
    Blanks();
    return failed_ || at_ != text_.size() ? -1 : root;
  }

 private:
  using Op = PluralForms::Op;

  void Blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n')) ++at_;
  }
  bool Take(std::string_view token) {
    Blanks();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  int Add(Op op, int a = -1, int b = -1, int c = -1, std::uint64_t value = 0) {
    if (failed_ || (op != Op::N && op != Op::Number && (a < 0 || (op != Op::Not && b < 0)))) return Fail();
    nodes_.push_back({op, value, a, b, c});
    return static_cast<int>(nodes_.size()) - 1;
  }
  int Fail() {
    failed_ = true;
    return -1;
  }

  int Conditional() {
    if (++depth_ > kDeepest) return Fail();
    const int test = Or();
    int result = test;
    if (Take("?")) {
      const int yes = Conditional();
      if (!Take(":")) return Fail();
      const int no = Conditional();
      result = (yes < 0 || no < 0) ? Fail() : Add(Op::Choose, test, yes, no);
    }
    --depth_;
    return result;
  }
  int Or() {
    int left = And();
    while (!failed_ && Take("||")) left = Add(Op::Or, left, And());
    return left;
  }
  int And() {
    int left = Equality();
    while (!failed_ && Take("&&")) left = Add(Op::And, left, Equality());
    return left;
  }
  int Equality() {
    int left = Relation();
    for (;;) {
      if (failed_) return -1;
      if (Take("==")) {
        left = Add(Op::Equal, left, Relation());
      } else if (Take("!=")) {
        left = Add(Op::NotEqual, left, Relation());
      } else {
        return left;
      }
    }
  }
  int Relation() {
    int left = Sum();
    for (;;) {
      if (failed_) return -1;
      if (Take("<=")) {
        left = Add(Op::LessEqual, left, Sum());
      } else if (Take(">=")) {
        left = Add(Op::GreaterEqual, left, Sum());
      } else if (Take("<")) {
        left = Add(Op::Less, left, Sum());
      } else if (Take(">")) {
        left = Add(Op::Greater, left, Sum());
      } else {
        return left;
      }
    }
  }
  int Sum() {
    int left = Product();
    for (;;) {
      if (failed_) return -1;
      if (Take("+")) {
        left = Add(Op::Add, left, Product());
      } else if (Take("-")) {
        left = Add(Op::Subtract, left, Product());
      } else {
        return left;
      }
    }
  }
  int Product() {
    int left = Unary();
    for (;;) {
      if (failed_) return -1;
      if (Take("*")) {
        left = Add(Op::Multiply, left, Unary());
      } else if (Take("/")) {
        left = Add(Op::Divide, left, Unary());
      } else if (Take("%")) {
        left = Add(Op::Modulo, left, Unary());
      } else {
        return left;
      }
    }
  }
  int Unary() {
    if (++depth_ > kDeepest) return Fail();
    int result;
    if (Take("!")) {
      // "!=" is not a negation.
      result = Add(Op::Not, Unary());
    } else {
      result = Primary();
    }
    --depth_;
    return result;
  }
  int Primary() {
    Blanks();
    if (at_ >= text_.size()) return Fail();
    if (text_[at_] == 'n') {
      ++at_;
      return Add(Op::N);
    }
    if (text_[at_] >= '0' && text_[at_] <= '9') {
      std::uint64_t value = 0;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
        if (value > 100000000) return Fail();
        value = value * 10 + static_cast<std::uint64_t>(text_[at_++] - '0');
      }
      return Add(Op::Number, -1, -1, -1, value);
    }
    if (Take("(")) {
      const int inner = Conditional();
      if (!Take(")")) return Fail();
      return inner;
    }
    return Fail();
  }

  std::string_view text_;
  std::vector<PluralForms::Node>& nodes_;
  std::size_t at_ = 0;
  int depth_ = 0;
  bool failed_ = false;
};

// The value after "name=" up to the next ';', blanks around it left out.
std::optional<std::string_view> Field(std::string_view header, std::string_view name) {
  for (std::size_t at = 0; (at = header.find(name, at)) != std::string_view::npos; at += name.size()) {
    if (at > 0 && std::isalpha(static_cast<unsigned char>(header[at - 1]))) continue;
    std::size_t value = at + name.size();
    while (value < header.size() && header[value] == ' ') ++value;
    if (value >= header.size() || header[value] != '=') continue;
    const std::size_t end = header.find(';', ++value);
    return header.substr(value, end == std::string_view::npos ? std::string_view::npos : end - value);
  }
  return std::nullopt;
}

}  // namespace

PluralForms::PluralForms() {
  // n != 1
  nodes_ = {{Op::N, 0, -1, -1, -1}, {Op::Number, 1, -1, -1, -1}, {Op::NotEqual, 0, 0, 1, -1}};
  root_ = 2;
}

std::optional<PluralForms> PluralForms::Parse(std::string_view header) {
  if (header.size() > kLongest) return std::nullopt;
  const std::optional<std::string_view> count = Field(header, "nplurals");
  const std::optional<std::string_view> plural = Field(header, "plural");
  if (!count || !plural) return std::nullopt;
  std::string_view digits = *count;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (digits.size() != 1 || digits[0] < '1' || digits[0] > '0' + kMostForms) return std::nullopt;
  PluralForms forms;
  forms.count_ = digits[0] - '0';
  forms.nodes_.clear();
  forms.root_ = Parser(*plural, forms.nodes_).Whole();
  if (forms.root_ < 0) return std::nullopt;
  return forms;
}

int PluralForms::FormOf(unsigned long long n) const {
  const std::uint64_t form = Evaluate(root_, n);
  // gettext's answer to a rule that points past the forms: the first.
  return form < static_cast<std::uint64_t>(count_) ? static_cast<int>(form) : 0;
}

// Every operand comes before its node, so the walk ends; its depth is the
// parser's bound.
std::uint64_t PluralForms::Evaluate(int index, std::uint64_t n) const {
  const Node& node = nodes_[static_cast<std::size_t>(index)];
  const auto a = [&] { return Evaluate(node.a, n); };
  const auto b = [&] { return Evaluate(node.b, n); };
  switch (node.op) {
    case Op::N:
      return n;
    case Op::Number:
      return node.value;
    case Op::Not:
      return a() == 0 ? 1 : 0;
    case Op::Multiply:
      return a() * b();
    case Op::Divide: {
      const std::uint64_t divisor = b();
      return divisor == 0 ? 0 : a() / divisor;
    }
    case Op::Modulo: {
      const std::uint64_t divisor = b();
      return divisor == 0 ? 0 : a() % divisor;
    }
    case Op::Add:
      return a() + b();
    case Op::Subtract:
      return a() - b();
    case Op::Less:
      return a() < b() ? 1 : 0;
    case Op::Greater:
      return a() > b() ? 1 : 0;
    case Op::LessEqual:
      return a() <= b() ? 1 : 0;
    case Op::GreaterEqual:
      return a() >= b() ? 1 : 0;
    case Op::Equal:
      return a() == b() ? 1 : 0;
    case Op::NotEqual:
      return a() != b() ? 1 : 0;
    case Op::And:
      return a() != 0 && b() != 0 ? 1 : 0;
    case Op::Or:
      return a() != 0 || b() != 0 ? 1 : 0;
    case Op::Choose:
      return a() != 0 ? b() : Evaluate(node.c, n);
  }
  return 0;
}

}  // namespace mwv
