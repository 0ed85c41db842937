/*
 * Runs an HTTPS server inside the test process and checks that a request to it fails until the
 * server's own certificate is registered as an authority, and succeeds afterwards. The certificate
 * signs itself, so one PEM file serves both as the server's identity and as the authority. The
 * server answers on its own thread, while the fetch helper drives the web layer by polling it from
 * the test thread.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/Web.h"
#include "unit/platform/TempFolder.h"

namespace vorn {
namespace {

// Writes a self-signed certificate for 127.0.0.1 and its key as PEM files.
bool WriteSelfSignedCertificate(const std::string& certificateFile, const std::string& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    if (!key || !certificate) return false;
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Both times are seconds from now: valid since a minute ago and for another hour, so the
    // certificate is already in force when it is first checked.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject itself, which lets this one certificate act as its own authority.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // The client connects by address, so the address has to be listed as an IP entry in the
    // subject alternative name. CA:TRUE lets the certificate stand as an issuer.
    for (auto [id, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes after every field and extension is set, since the signature covers them all.
    // X509_sign returns the signature's size, or 0 on failure.
    bool ok = X509_sign(certificate, key, EVP_sha256()) > 0;
    FILE* out = std::fopen(certificateFile.c_str(), "w");
    ok = ok && out && PEM_write_X509(out, certificate);
    if (out) std::fclose(out);
    out = std::fopen(keyFile.c_str(), "w");
    ok = ok && out && PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (out) std::fclose(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return ok;
}

// Polls until the callback has stored a response, or gives an empty result after six seconds. The
// callback refers to a local variable, so a request still open is cancelled before this returns.
std::optional<WebResponse> Fetch(const std::string& url) {
    std::optional<WebResponse> result;
    int id = Web::Send({WebRequest::Method::Get, url, {}, "", 5}, [&](const WebResponse& r) { result = r; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        Web::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!result) Web::Cancel(id);
    return result;
}

TEST(WebTls, CertificateIsVerifiedAgainstTheTrustedAuthorities) {
    TempFolder temp;
    std::string certificate = (temp.Path() / "server.pem").string(), key = (temp.Path() / "key.pem").string();
    ASSERT_TRUE(WriteSelfSignedCertificate(certificate, key));
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    // A connection closes after one request, so none is left waiting for another when stop() is
    // called.
    server.set_keep_alive_max_count(1);
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"success\": true}", "application/json");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // else stop() is lost
    std::string url = "https://127.0.0.1:" + std::to_string(port) + "/";

    std::optional<WebResponse> untrusted = Fetch(url);
    Web::SetCertificateAuthorities(certificate);
    std::optional<WebResponse> trusted = Fetch(url);
    Web::SetCertificateAuthorities("");
    // stop() makes listen_after_bind() return, which join() waits for. Both come before the
    // assertions: an ASSERT that left the function with the thread still joinable would end the
    // whole process.
    server.stop();
    thread.join();

    // A refused certificate still yields a response, with an error text; an empty optional would
    // mean that the fetch ran out of time.
    ASSERT_TRUE(untrusted);
    EXPECT_FALSE(untrusted->success);
    EXPECT_NE(untrusted->error.find("certificate"), std::string::npos) << untrusted->error;
    ASSERT_TRUE(trusted);
    EXPECT_TRUE(trusted->success) << trusted->error;
    EXPECT_EQ(trusted->text, "{\"success\": true}");
}

}  // namespace
}  // namespace vorn
