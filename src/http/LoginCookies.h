// Carries the three login values between the host's login holder and the cookies of requests and replies.
#pragma once

class CPassportLoginServer;
class QNetworkCookieJar;
class QNetworkRequest;
class QUrl;

/// Null until the host has handed one in.
CPassportLoginServer* loginHolder();

namespace LoginCookies {

/// Whether the holder has any value to send.
bool exist();

/// Sets the holder's values as cookies of the login service's address.
void putInto(QNetworkCookieJar& jar);

/// Hands the values that the jar has for an address back to the holder.
void takeFrom(const QNetworkCookieJar& jar, const QUrl& url);

/// Qt replaces a request's own cookies with the jar's as soon as the jar has any for the address. This makes a
/// request with the login cookie carry both, and the login value of this moment.
void mergeInto(QNetworkRequest& request, const QNetworkCookieJar& jar);

} // namespace LoginCookies
