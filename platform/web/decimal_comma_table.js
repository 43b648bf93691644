// Which languages write decimals with a comma, from CLDR 48.0 (the Unicode
// Common Locale Data Repository, https://cldr.unicode.org) through ICU 78.2.
// Written by scripts/write-decimal-comma-table.js; run it again to update.
// comma, point: the languages (with a script where it matters) that write
// decimals with a comma and with anything else; flipped: the language-region
// pairs that write them the other way from their language.
const DECIMAL_COMMA_TABLE = {
  comma:
    "af agq ast az bas be bg blo br bs bua ca cs cv da de dsb dua dyo el eo es et eu ewo ff fi fo fr " +
    "fur fy gl hr hsb hu hy ia id ie is it jgo jv ka kab kea kgp kk kkj kl ksf ksh ku ky lb lij lmo " +
    "ln lo lt lu lv mgh mk mua nb nds nl nmg nn nnh no oc os pl pms prg pt rm rn ro ru rw sah sc scn " +
    "se seh sg shi sk sl smn sq sr sr-Latn sr-ME su sv sw-CD szl tg tk tok tr tt tzm uk uz vec vi vmw " +
    "wae wo yav yrl zgh",
  point:
    "ak am ar ars as asa ba bem bez bgc bho bm bn bo brx ccp ce ceb cgg chr ckb csw cy dav dje doi dz " +
    "ebu ee en fa fa-AF fil ga gaa gd gsw gu guz gv ha haw he hi ig ii ja jmc kam kde khq ki kln km " +
    "kn ko kok ks ksb kw kxv lg lrc luo luy mai mas mer mfe mg mi ml mn mni mr ms mt my mzn naq nd ne " +
    "nqo nso nus nyn om or pa pcm ps qu raj rof rwk sa saq sat sbp sd ses shn si sn so st sw syr ta " +
    "te teo th ti tn to twq tyv ug ur vai vun xh xnr xog yi yo yue zh zu",
  flipped:
    "ar-DZ ar-LY ar-MA ar-TN ar-012 ar-434 ar-504 ar-788 de-CH de-LI de-438 de-756 en-AT en-BE en-CZ " +
    "en-DD en-DE en-DK en-EE en-ES en-FI en-FR en-FX en-GE en-HU en-ID en-IT en-LT en-LV en-NL en-NO " +
    "en-PL en-PT en-RO en-SE en-SI en-SK en-UA en-ZA en-040 en-056 en-200 en-203 en-208 en-233 en-246 " +
    "en-249 en-250 en-268 en-276 en-278 en-280 en-348 en-360 en-380 en-428 en-440 en-528 en-578 " +
    "en-616 en-620 en-642 en-703 en-705 en-710 en-724 en-752 en-804 es-BR es-BZ es-CU es-DO es-GT " +
    "es-HN es-MX es-NI es-PA es-PE es-PR es-PZ es-SV es-US es-076 es-084 es-192 es-214 es-222 es-320 " +
    "es-340 es-419 es-484 es-558 es-591 es-604 es-630 es-840 it-CH it-756 kk-CN kk-156 ku-IQ ku-368 " +
    "ms-BN ms-ID ms-096 ms-360 qu-BO qu-068 sw-CD sw-ZR sw-180 uz-AF uz-004",
};
