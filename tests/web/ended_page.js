// After Exit: the page says in words that the calculator has ended and offers
// a way to start again. Returns {problem, again} with `again` the visible
// button or link that starts it again.
const controls = window.orvandel.snapshot().controls;
const shown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== "hidden";
const offers = [...document.querySelectorAll("button, a[href], input[type=button], input[type=submit]")]
  .filter((el) => shown(el) && !(el.id in controls));
const words = document.body.innerText.replace(/\s+/g, " ").trim();
if (offers.length !== 1)
  return {problem: `after Exit the page offers ${offers.length} buttons or links besides the window's, not one way to start again`, again: null};
if (!/[a-z]{3}/i.test(words))
  return {problem: "after Exit the page says nothing in words", again: null};
return {problem: "", again: offers[0]};
