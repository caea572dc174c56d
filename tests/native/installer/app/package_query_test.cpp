#include <gtest/gtest.h>

#include <string>

#include "installer/app/package_query.h"

namespace {

using installer::app::AppendPackageQuery;

TEST(PackageQuery, JoinsWithQuestionMarkOrAmpersandAndKeepsValuesAsTheyAre) {
    const struct {
        std::string url;
        int packageId;
        std::string computerId;
        std::string downloadId;
        std::string expected;
    } cases[] = {
        {"http://h/page", 7, "C1D", "d9", "http://h/page?pid=7&cid=C1D&did=d9"},
        {"http://h/page?x=1", 7, "C1D", "d9", "http://h/page?x=1&pid=7&cid=C1D&did=d9"},
        // A question mark anywhere counts, even one that ends the address.
        {"http://h/page?", 1, "c", "d", "http://h/page?&pid=1&cid=c&did=d"},
        {"http://h/a#b?c", 1, "c", "d", "http://h/a#b?c&pid=1&cid=c&did=d"},
        // Empty and negative values, and text that would need escaping,
        // are written unchanged.
        {"", 0, "", "", "?pid=0&cid=&did="},
        {"/p", -12, "A B", "x&y=z", "/p?pid=-12&cid=A B&did=x&y=z"},
        {"/p", 2147483647, "", "", "/p?pid=2147483647&cid=&did="},
        {"/p", -2147483647 - 1, "", "", "/p?pid=-2147483648&cid=&did="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppendPackageQuery(c.url, c.packageId, c.computerId, c.downloadId), c.expected)
            << c.url;
    }
}

}  // namespace
