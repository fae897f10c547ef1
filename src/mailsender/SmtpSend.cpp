/*
 * Sends one message through libcurl's SMTP client. sendMail fills an easy handle from the parsed
 * arguments, adds the envelope, the header list and the MIME parts, and only curl_easy_perform
 * then talks to the server. The handle, the string lists and the MIME tree sit in unique_ptrs with
 * the deleters below, so an early return releases them too. The small helpers shape the text that
 * goes into the envelope and the headers.
 */
#include "mailsender/SmtpSend.h"

#include <curl/curl.h>

#include <ctime>
#include <memory>

namespace mailsender {
namespace {

struct CurlDeleter
{
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MimeDeleter
{
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};
struct ListDeleter
{
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Joins three bytes into a 24-bit number and cuts it into four 6-bit table indexes. One or two
// bytes left over are filled up with '=': "Man" gives "TWFu", "Ma" gives "TWE=" and "M" gives
// "TQ==".
std::string base64(const std::string& in)
{
    static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around to a huge number for an input
    // of fewer than two bytes.
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                           (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        out += {table[(v >> 18) & 63], table[(v >> 12) & 63], table[(v >> 6) & 63], table[v & 63]};
    }
    if (i + 1 == in.size()) {
        const unsigned v = static_cast<unsigned char>(in[i]) << 16;
        out += {table[(v >> 18) & 63], table[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        const unsigned v =
            (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
        out += {table[(v >> 18) & 63], table[(v >> 12) & 63], table[(v >> 6) & 63], '='};
    }
    return out;
}

std::string angle(const std::string& address)
{
    return address.find('<') == std::string::npos ? "<" + address + ">" : address;
}

// The fixed "+0000" holds because the time is broken down with gmtime_r, not in local time.
std::string dateHeader()
{
    char buffer[64];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(buffer, sizeof buffer, "Date: %a, %d %b %Y %H:%M:%S +0000", &utc);
    return buffer;
}

} // namespace

// One byte from 0x80 on puts the whole text into base64, ASCII part included: "Über" becomes
// "=?UTF-8?B?w5xiZXI=?=".
std::string encodeHeaderWord(const std::string& utf8)
{
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return "=?UTF-8?B?" + base64(utf8) + "?=";
    }
    return utf8;
}

bool sendMail(const MailArguments& mail, const SendOptions& options, std::string& error)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        error = "the mail library could not start";
        return false;
    }
    CURL* c = curl.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const std::string url = "smtp://" + mail.server + ":" + std::to_string(mail.port);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    // CURLUSESSL_ALL makes the transfer fail when TLS cannot be set up; CURLUSESSL_TRY goes on
    // without it when the server does not offer it.
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     mail.startTls ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, options.caFile.c_str());
    // The total limit includes the connection phase: with the defaults, a connection that takes 15
    // seconds leaves 45 for the rest.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
    if (mail.authenticate) {
        curl_easy_setopt(c, CURLOPT_USERNAME, mail.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, mail.password.c_str());
    }
    const std::string from = angle(mail.from);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    // libcurl copies string options, but not lists or the MIME tree, so these owners have to live
    // until curl_easy_perform has returned.
    std::unique_ptr<curl_slist, ListDeleter> recipients;
    std::string toHeader = "To: ";
    for (std::size_t i = 0; i < mail.to.size(); ++i) {
        // The append returns the head of the list, so ownership is given up for the call and taken
        // back from its result.
        recipients.reset(curl_slist_append(recipients.release(), angle(mail.to[i]).c_str()));
        toHeader += (i ? ", " : "") + mail.to[i];
    }
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const std::string& h :
         {dateHeader(), "From: " + mail.from, toHeader, "Subject: " + encodeHeaderWord(mail.subject)})
        headers.reset(curl_slist_append(headers.release(), h.c_str()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
    curl_mimepart* body = curl_mime_addpart(mime.get());
    curl_mime_data(body, mail.body.c_str(), CURL_ZERO_TERMINATED);
    curl_mime_type(body, "text/plain; charset=utf-8");
    if (!mail.attachment.empty()) {
        curl_mimepart* file = curl_mime_addpart(mime.get());
        // Only access to the file is checked here; its content is read during the transfer. The
        // call also gives the part the file's name.
        if (curl_mime_filedata(file, mail.attachment.c_str()) != CURLE_OK) {
            error = "the attachment cannot be read: " + mail.attachment;
            return false;
        }
        // Nerevo writes its mail text in Windows-1252.
        curl_mime_type(file, "text/plain; charset=windows-1252");
        // Base64 brings the 8-bit characters through servers that accept only 7-bit text.
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        // The buffer holds the more exact reason, but libcurl does not fill it for every error. A
        // response code of 0 means that no server answer arrived.
        error = errorBuffer[0] != 0 ? errorBuffer : curl_easy_strerror(result);
        long response = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response);
        if (response != 0)
            error += " (server answer " + std::to_string(response) + ")";
        return false;
    }
    return true;
}

} // namespace mailsender
