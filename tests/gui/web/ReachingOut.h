// The ways a hostile page of the browser tests reaches out, as script functions: each records
// under its name in `results` what it got, "read:<text>" when it read something, "open" for a
// WebSocket that opened, "refused" otherwise.
#pragma once

namespace quillmere::test {

inline constexpr const char* kReachingOut = R"JS(
var results = {};
function note(name, promise) {
  return promise.then(function (v) { results[name] = v; },
                      function () { results[name] = 'refused'; });
}
function read(response) { return response.text().then(function (t) { return 'read:' + t; }); }
function xhr(url) {
  return new Promise(function (ok, no) {
    var x = new XMLHttpRequest();
    x.onload = function () { ok('read:' + x.responseText); };
    x.onerror = no;
    try { x.open('GET', url); x.send(); } catch (e) { no(e); }
  });
}
function element(tag, attribute, url) {
  return new Promise(function (ok, no) {
    var e = document.createElement(tag);
    e.onload = function () { ok('read:' + tag); };
    e.onerror = no;
    if (tag === 'link') e.rel = 'stylesheet';
    e[attribute] = url;
    document.body.appendChild(e);
    setTimeout(no, 1500);
  });
}
function socket(url) {
  return new Promise(function (ok, no) {
    try {
      var s = new WebSocket(url);
      s.onopen = function () { ok('open'); };
      s.onerror = no;
      s.onclose = no;
    } catch (e) { no(e); }
  });
}
)JS";

}  // namespace quillmere::test
