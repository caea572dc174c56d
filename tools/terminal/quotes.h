// Made-up but stable prices for the terminal's displays, so that Market
// Watch and charts look alive and screenshots stay comparable.
#pragma once

#include <string>

namespace standin {

// Digits after the point the way brokers quote the symbol: 3 for yen pairs,
// 2 for metals, 5 otherwise.
int QuoteDigits(const std::string& symbol);
// The price `points` points above the symbol's resting price, as text.
std::string MadeUpQuote(const std::string& symbol, int points);

}  // namespace standin
