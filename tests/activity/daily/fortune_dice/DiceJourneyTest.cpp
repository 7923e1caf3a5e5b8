#include "support/Journey.h"
namespace {
class Dice : public journey::PhoneJourney {};
TEST_F(Dice, Placeholder) {}
}  // namespace
