/*
 * Checks request signing from the bottom up: SHA-1 and HMAC digests, percent and base64 encoding,
 * then the base text, signature and body of whole requests, and last the key and settings checks.
 * signFields writes the added fields and "sig" into the dictionary it is given. The signature does
 * not cover itself, so the tests remove "sig" before they rebuild the base text from what is left.
 * Nothing here opens a socket. The engine settings are shared by the process, so the test that
 * changes them clears them before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_service/AccountSettings.h"
#include "account_service/Encoding.h"
#include "account_service/RequestModel.h"
#include "account_service/RequestSigning.h"
#include "account_service/Sha1.h"
#include "engine/platform/Settings.h"
#include "records/LanguageCode.h"

using engine::Dictionary;

namespace {

std::string hex(const unsigned char* d, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += char2hex(d[i]);
    return out;
}

// Feeds the same data repeat times into one hash, so a million "a" need no large string and the
// digest must not depend on how the input is cut up. Final() has to come before ReportHash().
std::string sha1Report(const std::string& data, int repeat) {
    CSHA1 sha;
    for (int i = 0; i < repeat; ++i) sha.Update(reinterpret_cast<const unsigned char*>(data.data()), data.size());
    sha.Final();
    std::string report;
    sha.ReportHash(report, CSHA1::REPORT_HEX);
    return report;
}

std::string hmac(const std::string& key, const std::string& text) {
    unsigned char digest[20];
    CHMAC_SHA1().HMAC_SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                           reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    return hex(digest, 20);
}

// Returns a pooled dictionary that the caller must take into a Ref if it is to outlive the next
// drain of the release pool.
Dictionary* fields(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    Dictionary* d = Dictionary::create();
    for (auto& [k, v] : pairs) d->set(k, engine::box(v));
    return d;
}

const std::string kKey = std::string(32, 'a') + "&";

// The boxes the tests make go to the release pool; empty it once they are done.
struct DrainPool : ::testing::Environment {
    void TearDown() override { engine::ReleasePool::shared().drain(); }
};
// The initializer registers the environment before main runs the tests. googletest owns the object
// from then on and deletes it, so it must not be deleted here.
const auto* const drain = ::testing::AddGlobalTestEnvironment(new DrainPool);

}  // namespace

TEST(Sha1, PublishedTestVectors) {
    struct Case {
        std::string data;
        int repeat;
        const char* digest;
    };
    // The lengths cover the padding: 56 bytes plus the marker byte and the 8-byte length make 65,
    // one more than a 64-byte block, so a second block is needed. The last row feeds exactly one
    // full block ten times.
    const std::vector<Case> cases = {
        {"abc", 1, "A9 99 3E 36 47 06 81 6A BA 3E 25 71 78 50 C2 6C 9C D0 D8 9D"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
         "84 98 3E 44 1C 3B D2 6E BA AE 4A A1 F9 51 29 E5 E5 46 70 F1"},
        {"a", 1000000, "34 AA 97 3C D4 C4 DA A4 F6 1E EB 2B DB AD 27 31 65 34 01 6F"},
        {"0123456701234567012345670123456701234567012345670123456701234567", 10,
         "DE A3 56 A2 CD DD 90 C7 A7 EC ED C5 EB B5 63 93 4F 46 04 52"},
    };
    for (const auto& c : cases) EXPECT_EQ(sha1Report(c.data, c.repeat), c.digest) << c.data.substr(0, 10);

    // The decimal report shows the same digest bytes as the first row above: A9, 99 and 3E are
    // 169, 153 and 62. An unknown report type yields an error text instead of a digest.
    CSHA1 sha;
    sha.Update(reinterpret_cast<const unsigned char*>("abc"), 3);
    sha.Final();
    std::string decimal, unknown;
    sha.ReportHash(decimal, CSHA1::REPORT_DIGIT);
    sha.ReportHash(unknown, 7);
    EXPECT_EQ(decimal.substr(0, 11), "169 153 62 ");
    EXPECT_EQ(unknown, "Error: Unknown report type!");
    EXPECT_FALSE(sha.HashFile(nullptr));
    EXPECT_FALSE(sha.HashFile("/no/such/file"));
}

TEST(HmacSha1, PublishedTestVectors) {
    struct Case {
        std::string key, text;
        const char* digest;
    };
    // The 80-byte keys are longer than the 64-byte block of SHA-1, so HMAC must first replace them
    // by their own digest; the shorter keys are padded instead.
    const std::vector<Case> cases = {
        {std::string(20, '\x0b'), "Hi There", "B617318655057264E28BC0B6FB378C8EF146BE00"},
        {"Jefe", "what do ya want for nothing?", "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "125D7342B9AC11CD91A39AF48AA17B4F63F175D3"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "AA4AE5E15272D00E95705637CE8A3B55ED402112"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "E8E99D0F45237D786D6BBAA7965C7808BBFF1A91"},
    };
    for (const auto& c : cases) EXPECT_EQ(hmac(c.key, c.text), c.digest) << c.text;
}

TEST(Signing, WorkedExampleBaseText) {
    engine::Ref<Dictionary> d = fields({{"username", "abc"}});
    SigningInput in{"10003", getLanguageCode(0), 1445000000, "10.0.0.2", kKey};
    signFields(*d, "POST", "/v1/users/get_info", in);
    d->remove("sig");
    EXPECT_EQ(joinFields(*d, sortedKeys(*d)), "appid=10003&area=zh-cn&ts=1445000000&userip=10.0.0.2&username=abc");
    // Method, encoded path and encoded field list are joined by plain "&". Inside the list "="
    // becomes %3D and "&" becomes %26, so the two plain separators stay distinct from the encoded
    // ones.
    EXPECT_EQ(signatureBaseText("POST", "/v1/users/get_info", *d),
              "POST&%2Fv1%2Fusers%2Fget_info&appid%3D10003%26area%3Dzh-cn%26ts%3D1445000000%26userip%3D10.0.0.2%26"
              "username%3Dabc");
}

TEST(Signing, AddedFieldsReplaceTheCallersAndOrderIsBytewise) {
    engine::Ref<Dictionary> d =
        fields({{"ts", "1"}, {"appid", "999"}, {"area", "xx"}, {"userip", "1.1.1.1"}, {"Zeta", "z"}, {"alpha", "a"}});
    signFields(*d, "POST", "/v1/users/login", {"10003", "zh-tw", 1445000001, "10.0.0.9", kKey});
    EXPECT_EQ(d->text("ts"), "1445000001");
    EXPECT_EQ(d->text("appid"), "10003");
    EXPECT_EQ(d->text("area"), "zh-tw");
    EXPECT_EQ(d->text("userip"), "10.0.0.9");
    d->remove("sig");
    // Byte order puts upper case first: "Z" is 0x5A and "a" is 0x61. A sort that ignored case
    // would move Zeta to the end.
    EXPECT_EQ(sortedKeys(*d), (std::vector<std::string>{"Zeta", "alpha", "appid", "area", "ts", "userip"}));

    std::vector<std::string> list = {"username", "userip", "ts", "area", "appid", "Zeta"};
    RequestModel::shortStringArry(list, 0, list.size());
    EXPECT_EQ(list, (std::vector<std::string>{"Zeta", "appid", "area", "ts", "userip", "username"}));
}

TEST(Signing, EmptyFieldsAreSignedOverTheFourAddedOnes) {
    engine::Ref<Dictionary> d = Dictionary::create();
    signFields(*d, "POST", "/v1/users/login", {"10003", "zh-cn", 1445000000, "10.0.0.2", kKey});
    // Four added fields and the signature itself.
    EXPECT_EQ(d->size(), 5u);
    const std::string sig = d->text("sig");
    d->remove("sig");
    EXPECT_EQ(sig, signatureOf(signatureBaseText("POST", "/v1/users/login", *d), kKey));
}

TEST(Signing, TheBodyCarriesValuesAsTheyStandAndOnlyThePlusOfTheSignatureIsRewritten) {
    // Find a request whose signature holds a "+", then check how it travels.
    for (int ts = 0; ts < 500; ++ts) {
        engine::Ref<Dictionary> d = fields({{"username", "a&b=c d+e"}});
        signFields(*d, "POST", "/v1/users/login", {"10003", "zh-cn", ts, "10.0.0.2", kKey});
        const std::string sig = d->text("sig");
        if (sig.find("%2B") == std::string::npos) continue;
        EXPECT_EQ(sig.find('+'), std::string::npos);
        // Base64 turns 20 bytes into 28 characters, and each "+" grows by two as "%2B": one plus
        // gives 30. Because 20 leaves a remainder of 2 when divided by 3, the text ends in a
        // single "=", which stays unencoded.
        EXPECT_EQ(sig.size(), 28u + 2 * static_cast<std::size_t>(std::count(sig.begin(), sig.end(), '%')));
        EXPECT_EQ(sig.back(), '=');
        const std::string body = RequestModel::getKeyValue(*d);
        EXPECT_EQ(body, "appid=10003&area=zh-cn&sig=" + sig + "&ts=" + std::to_string(ts) +
                            "&userip=10.0.0.2&username=a&b=c d+e");
        return;
    }
    FAIL() << "no signature with a plus sign in 500 tries";
}

TEST(Encoding, PercentEncodingAndBase64) {
    EXPECT_EQ(urlencode("中"), "%E4%B8%AD");
    EXPECT_EQ(urlencode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(urlencode("&=/ +%"), "%26%3D%2F%20%2B%25");
    EXPECT_EQ(char2hex(0xAB), "AB");

    const unsigned char bytes[] = {'M', 'a', 'n'};
    EXPECT_EQ(base64_encode(bytes, 1), "TQ==");
    EXPECT_EQ(base64_encode(bytes, 2), "TWE=");
    EXPECT_EQ(base64_encode(bytes, 3), "TWFu");
    EXPECT_EQ(base64_decode("TWE="), "Ma");
    // Decoding stops at the first character outside the alphabet, so the second group is dropped.
    EXPECT_EQ(base64_decode("TWFu!TWFu"), "Man");
    unsigned char digest[20] = {};
    EXPECT_EQ(RequestModel::Base64Encode(digest, 20).size(), 28u);
    // Sixty bytes encode to 80 characters. A line break goes in after 76 and none at the end,
    // which gives 82. A signature's 28 characters stay on one line.
    const std::vector<unsigned char> long60(60, 0);
    const std::string wrapped = RequestModel::Base64Encode(long60.data(), long60.size());
    EXPECT_EQ(wrapped.substr(76, 2), "\r\n");
    EXPECT_EQ(wrapped.size(), 80u + 2);
}

TEST(Signing, LanguageCodeAndKeyChecks) {
    EXPECT_EQ(getLanguageCode(0), "zh-cn");
    EXPECT_EQ(getLanguageCode(1), "zh-tw");
    // Numbers other than 0 and 1 fall back to a code with an underscore, unlike the hyphen of the
    // first two.
    EXPECT_EQ(getLanguageCode(2), "zh_cn");
    EXPECT_EQ(getLanguageCode(-1), "zh_cn");

    EXPECT_FALSE(signingKeyProblem(kKey));
    const std::string upper = std::string(32, 'A') + "&";
    for (const std::string& bad : {std::string(), std::string(32, 'a'), upper, std::string(33, 'a'), kKey + "&"}) {
        auto problem = signingKeyProblem(bad);
        ASSERT_TRUE(problem) << bad.size();
        EXPECT_NE(problem->find("signing.key"), std::string::npos);
        // The problem text must name the setting without quoting the key. The empty key is left
        // out because searching for an empty string succeeds at position 0.
        if (!bad.empty()) {
            EXPECT_EQ(problem->find(bad), std::string::npos);
        }
    }
}

TEST(Signing, TheKeyTheIdAndTheFallbackAddressComeFromTheSettings) {
    auto& settings = engine::Settings::shared();
    settings.clear();
    AccountSettings none = accountSettingsFromEngine();
    // The key is the one setting of the three without a default, so a fresh setup is reported as a
    // problem until it is set.
    EXPECT_TRUE(none.signingKey.empty()) << "the key has no value of its own";
    EXPECT_EQ(none.appId, "10003");
    EXPECT_EQ(none.fallbackIp, "127.0.0.1");
    auto problem = accountSettingsProblem(none);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("signing.key"), std::string::npos);

    settings.set("signing.key", kKey);
    settings.set("app.id", "20001");
    settings.set("device.fallback_ip", "10.1.2.3");
    AccountSettings given = accountSettingsFromEngine();
    EXPECT_TRUE(given.signingKey == kKey);
    EXPECT_EQ(given.appId, "20001");
    EXPECT_EQ(given.fallbackIp, "10.1.2.3");
    EXPECT_FALSE(accountSettingsProblem(given));
    given.appId.clear();
    problem = accountSettingsProblem(given);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("app.id"), std::string::npos);
    settings.clear();
}

TEST(RequestHelpers, KeyValueJoinAndSmallTextHelpers) {
    engine::Ref<Dictionary> d = fields({{"b", "2&x"}, {"a", "1"}});
    EXPECT_EQ(RequestModel::getKeyValue(*d), "a=1&b=2&x");
    EXPECT_EQ(RequestModel::getKeyValue(*d, {"b", "a"}), "b=2&x&a=1");
    // Only the first match is replaced.
    EXPECT_EQ(RequestModel::replaceString("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(RequestModel::getCharNumFor("a-b-c", '-'), 2);
}
