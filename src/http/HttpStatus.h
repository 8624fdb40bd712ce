// The HTTP statuses that the client tells apart.
#pragma once

namespace HttpStatus {

enum : int {
    None = 0, ///< No answer came.
    Ok = 200,
    NoContent = 204,
    PartialContent = 206,
    MultipleChoices = 300,
    MovedPermanently = 301,
    Found = 302,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    LengthRequired = 411,
    PayloadTooLarge = 413,
    LoginExpired = 480, ///< The services' own.
    NoAuthority = 490,  ///< The services' own.
};

constexpr bool isSuccess(int status)
{
    return status >= Ok && status < MultipleChoices;
}

constexpr bool isRedirect(int status)
{
    return status == MovedPermanently || status == Found;
}

} // namespace HttpStatus
