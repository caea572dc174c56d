#include "tools/terminal/quotes.h"

#include <cmath>
#include <cstdio>

namespace standin {
namespace {

unsigned Hash(const std::string& symbol) {
    unsigned hash = 5381;
    for (unsigned char c : symbol) hash = hash * 33 + c;
    return hash;
}

}  // namespace

int QuoteDigits(const std::string& symbol) {
    if (symbol.find("JPY") != std::string::npos) return 3;
    if (symbol.rfind("XAU", 0) == 0 || symbol.rfind("XAG", 0) == 0) return 2;
    return 5;
}

std::string MadeUpQuote(const std::string& symbol, int points) {
    int digits = QuoteDigits(symbol);
    double base = digits == 3 ? 140.0 : digits == 2 ? 1900.0 : 0.6;
    double span = digits == 3 ? 20.0 : digits == 2 ? 200.0 : 1.0;
    double price = base + span * double(Hash(symbol) % 1000) / 1000.0 +
                   double(points) / std::pow(10.0, digits);
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, price);
    return text;
}

}  // namespace standin
