<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Approval</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Mitarbeiter-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Error due to : </source>
        <translation>Fehler aufgrund von: </translation>
    </message>
</context>
<context>
    <name>Kestrova</name>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>Kestrova Kassensystem</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		Version 10		 Date: %1		 Time: %2</source>
        <translation>Willkommen beim Kestrova Kassensystem		Version 10		 Datum: %1		 Uhrzeit: %2</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>Willkommen beim Kestrova Kassensystem		 Datum: %1		 Uhrzeit: %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Store Info</source>
        <translation>Firmendaten</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>Abrechnung</translation>
    </message>
</context>
<context>
    <name>Login_System</name>
    <message>
        <source>Kestrova Point of Sale System
Ask your administrator for a user ID
and keep your password to yourself.</source>
        <translation>Kestrova Kassensystem
Ihre Benutzer-ID erhalten Sie
vom Administrator. Ihr Passwort
behalten Sie für sich.</translation>
    </message>
    <message>
        <source>Login System</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Mitarbeiter-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Log In as Employee</source>
        <translation>Als Mitarbeiter anmelden</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>All fields are required</source>
        <translation>Bitte alle Felder ausfüllen</translation>
    </message>
    <message>
        <source>Invalid USERNAME / PASSWORD</source>
        <translation>BENUTZERNAME / PASSWORT ungültig</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Visa Card</source>
        <translation>Visa-Karte</translation>
    </message>
    <message>
        <source>Master Card</source>
        <translation>Mastercard</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Receipt not printed: </source>
        <translation>Beleg nicht gedruckt: </translation>
    </message>
    <message>
        <source>Cash drawer not opened: </source>
        <translation>Kassenlade nicht geöffnet: </translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>Qty Item Amount</source>
        <translation>Menge Artikel Betrag</translation>
    </message>
    <message>
        <source>Sub-Total: %1</source>
        <translation>Zwischensumme: %1</translation>
    </message>
    <message>
        <source>Tax: %1</source>
        <translation>Steuer: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Summe: %1</translation>
    </message>
    <message>
        <source>Receipt %1</source>
        <translation>Beleg %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Tax %1%: %2 %3</source>
        <translation>Steuer %1 %: %2 %3</translation>
    </message>
    <message>
        <source>X report</source>
        <translation>X-Bericht</translation>
    </message>
    <message>
        <source>Z report %1</source>
        <translation>Z-Bericht %1</translation>
    </message>
    <message>
        <source>Z report %1 Copy</source>
        <translation>Z-Bericht %1 Kopie</translation>
    </message>
    <message>
        <source>Till: %1</source>
        <translation>Kasse: %1</translation>
    </message>
    <message>
        <source>Closed: %1</source>
        <translation>Abgeschlossen: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Benutzer: %1</translation>
    </message>
    <message>
        <source>No payments</source>
        <translation>Keine Zahlungen</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Von: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Bis: %1</translation>
    </message>
    <message>
        <source>Bills: %1</source>
        <translation>Rechnungen: %1</translation>
    </message>
    <message>
        <source>1 payment could not be read</source>
        <translation>1 Zahlung war nicht lesbar</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>%1 Zahlungen waren nicht lesbar</translation>
    </message>
    <message>
        <source>No Sale: %1</source>
        <translation>Ohne Verkauf: %1</translation>
    </message>
    <message>
        <source>Opening Float: %1</source>
        <translation>Anfangsbestand: %1</translation>
    </message>
    <message>
        <source>Expected Cash: %1</source>
        <translation>Erwartetes Bargeld: %1</translation>
    </message>
    <message>
        <source>Counted Cash: %1</source>
        <translation>Gezähltes Bargeld: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Differenz: %1</translation>
    </message>
    <message>
        <source>Journal: %1 to %2</source>
        <translation>Journal: %1 bis %2</translation>
    </message>
    <message>
        <source>Grand Total Sales: %1</source>
        <translation>Gesamtsumme Verkäufe: %1</translation>
    </message>
    <message>
        <source>Grand Total Refunds: %1</source>
        <translation>Gesamtsumme Erstattungen: %1</translation>
    </message>
    <message>
        <source>Test receipt for %1</source>
        <translation>Testbeleg für %1</translation>
    </message>
    <message>
        <source>Paper %1 mm, PDF page</source>
        <translation>Papier %1 mm, PDF-Seite</translation>
    </message>
    <message>
        <source>Paper %1 mm, %2 dots a line</source>
        <translation>Papier %1 mm, %2 Punkte je Zeile</translation>
    </message>
    <message>
        <source>Refund of Receipt %1</source>
        <translation>Erstattung zu Beleg %1</translation>
    </message>
    <message>
        <source>Refund Method: %1</source>
        <translation>Erstattungsart: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Returned</source>
        <translation>Zurückgegeben</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>Wrong item</source>
        <translation>Falsche Ware</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Do you really want to delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>Bitte ein Suchfeld wählen</translation>
    </message>
    <message>
        <source>Search input should be required</source>
        <translation>Bitte einen Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>Kein Eintrag gefunden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>SearchColumn</name>
    <message>
        <source>pd_category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>pd_name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>bill_date</source>
        <translation>Belegdatum</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
</context>
<context>
    <name>UserType</name>
    <message>
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
</context>
<context>
    <name>cashupClass</name>
    <message>
        <source>1 payment could not be read</source>
        <translation>1 Zahlung war nicht lesbar</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>%1 Zahlungen waren nicht lesbar</translation>
    </message>
    <message>
        <source>Kestrova Cash Up</source>
        <translation>Kestrova Kassenabschluss</translation>
    </message>
    <message>
        <source>This database keeps no payments yet: run pos_setup --upgrade</source>
        <translation>Diese Datenbank speichert noch keine Zahlungen: pos_setup --upgrade ausführen</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>Kassenabschluss</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Since the last close</source>
        <translation>Seit dem letzten Abschluss</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Opening Float</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>Counted Cash</source>
        <translation>Gezählt (bar)</translation>
    </message>
    <message>
        <source>Expected Cash</source>
        <translation>Soll (bar)</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Print X Report</source>
        <translation>X-Bericht drucken</translation>
    </message>
    <message>
        <source>Close Till</source>
        <translation>Kasse schließen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Closed At</source>
        <translation>Geschlossen am</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>No Sale</source>
        <translation>Ohne Verkauf</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>No payments since the last close</source>
        <translation>Keine Zahlungen seit dem letzten Abschluss</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 bis %2</translation>
    </message>
    <message>
        <source>Please enter an amount</source>
        <translation>Bitte einen Betrag eingeben</translation>
    </message>
    <message>
        <source>Close the till and print the Z report?</source>
        <translation>Kasse schließen und den Z-Bericht drucken?</translation>
    </message>
    <message>
        <source>This till was closed in another window since its figures were shown. The new period is shown now: count it and press Close Till again.</source>
        <translation>Diese Kasse wurde in einem anderen Fenster geschlossen, seit ihre Zahlen angezeigt wurden. Jetzt wird der neue Zeitraum angezeigt: zählen Sie ihn und drücken Sie erneut „Kasse schließen“.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Till closed</source>
        <translation>Kasse geschlossen</translation>
    </message>
    <message>
        <source>%1 refunds</source>
        <translation>%1 Erstattungen</translation>
    </message>
    <message>
        <source>%1 net</source>
        <translation>%1 netto</translation>
    </message>
    <message>
        <source>Refunds</source>
        <translation>Erstattungen</translation>
    </message>
</context>
<context>
    <name>categoryClass</name>
    <message>
        <source>Kestrova Point of Sales Systen</source>
        <translation>Kestrova Kassensystem</translation>
    </message>
    <message>
        <source>Manage Product Category</source>
        <translation>Produktkategorien verwalten</translation>
    </message>
    <message>
        <source>Category Code</source>
        <translation>Kategoriecode</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Cat Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Please select category from the list</source>
        <translation>Bitte eine Kategorie aus der Liste wählen</translation>
    </message>
    <message>
        <source>Error, please try again</source>
        <translation>Fehler, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Category Deleted Successfully</source>
        <translation>Kategorie gelöscht</translation>
    </message>
    <message>
        <source>Category Added Successfully</source>
        <translation>Kategorie hinzugefügt</translation>
    </message>
    <message>
        <source>Category already present, try different</source>
        <translation>Diese Kategorie gibt es schon, bitte einen anderen Code wählen</translation>
    </message>
    <message>
        <source>All fields should be required</source>
        <translation>Bitte alle Felder ausfüllen</translation>
    </message>
    <message>
        <source>Category Updated Successfully</source>
        <translation>Kategorie geändert</translation>
    </message>
    <message>
        <source>All fields must be required</source>
        <translation>Bitte alle Felder ausfüllen</translation>
    </message>
</context>
<context>
    <name>posClass</name>
    <message>
        <source>Please add some items to print</source>
        <translation>Bitte zuerst Artikel zum Drucken hinzufügen</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>Please print the bill first before you save this bill?</source>
        <translation>Bitte drucken Sie den Beleg vor dem Speichern. Beleg jetzt speichern?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Bill saved Successfully</source>
        <translation>Beleg erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>No cash drawer is set</source>
        <translation>Keine Kassenschublade eingerichtet</translation>
    </message>
    <message>
        <source>Are you sure you want to clear without saving the bill?</source>
        <translation>Wirklich leeren, ohne den Beleg zu speichern?</translation>
    </message>
    <message>
        <source>No product with code %1</source>
        <translation>Kein Artikel mit dem Code %1</translation>
    </message>
    <message>
        <source>Loose Item Price must be required</source>
        <translation>Bitte einen Preis für den freien Artikel eingeben</translation>
    </message>
    <message>
        <source>Price must be a number</source>
        <translation>Der Preis muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Tax must be a number</source>
        <translation>Der Steuersatz muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Nothing to delete</source>
        <translation>Nichts zu entfernen</translation>
    </message>
    <message>
        <source>Please select an item to delete</source>
        <translation>Bitte einen Artikel zum Entfernen auswählen</translation>
    </message>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>Kestrova Kassensystem</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>Willkommen beim Kestrova Kassensystem		 Datum: %1		 Uhrzeit: %2</translation>
    </message>
    <message>
        <source>Loose Item</source>
        <translation>Freier Artikel</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>MwSt%</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>MwSt. %</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Method of Payment</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Rückgeld</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bezahlen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>%1 | Kestrova Point of Sale System
For any Technical Issue contact: %2</source>
        <translation>%1 | Kestrova Kassensystem
Bei technischen Problemen wenden Sie sich an: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to logout without saving the bill?</source>
        <translation>Wirklich abmelden, ohne den Beleg zu speichern?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit without saving the bill?</source>
        <translation>Wirklich beenden, ohne den Beleg zu speichern?</translation>
    </message>
    <message>
        <source>Please add some items to pay</source>
        <translation>Bitte zuerst Artikel zum Bezahlen hinzufügen</translation>
    </message>
</context>
<context>
    <name>pos_print</name>
    <message>
        <source>POS_PRINTER names no drawer (drawer=2 or drawer=5)</source>
        <translation>POS_PRINTER nennt keine Kassenlade (drawer=2 oder drawer=5)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>pos_setup</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1: the table %2 is not as the program keeps it: %3.</source>
        <translation>%1: Die Tabelle %2 ist nicht so, wie das Programm sie führt: %3.</translation>
    </message>
    <message>
        <source>%1 is left as it is.</source>
        <translation>%1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Added to %1 the index %2.</source>
        <translation>%1: Index %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2 and the index %3.</source>
        <translation>%1: Tabelle %2 und Index %3 hinzugefügt.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2.</source>
        <translation>%1: Tabelle %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2 and the index %3.</source>
        <translation>%1: Tabellen %2 und Index %3 hinzugefügt.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2.</source>
        <translation>%1: Tabellen %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>the database already has the table %1; it is left as it is.</source>
        <translation>die Datenbank hat bereits die Tabelle %1; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>the database already has the tables %1; it is left as it is.</source>
        <translation>die Datenbank hat bereits die Tabellen %1; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>--import copies into a server database: give --db a connection string or postgresql:// URI.</source>
        <translation>--import kopiert in eine Server-Datenbank: Geben Sie --db eine Verbindungszeichenfolge oder eine postgresql://-URI.</translation>
    </message>
    <message>
        <source>Copied %1 to the server, rows per table: %2.</source>
        <translation>%1 auf den Server kopiert, Zeilen je Tabelle: %2.</translation>
    </message>
    <message>
        <source>the server database</source>
        <translation>die Server-Datenbank</translation>
    </message>
    <message>
        <source>%1 lacks tables of the program; make a new database with pos_setup instead.</source>
        <translation>%1: Es fehlen Tabellen des Programms; legen Sie stattdessen mit pos_setup eine neue Datenbank an.</translation>
    </message>
    <message>
        <source>%1 already has the tables bill_payment and cash_count; nothing added.</source>
        <translation>%1 hat bereits die Tabellen bill_payment und cash_count; nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>The server database</source>
        <translation>Die Server-Datenbank</translation>
    </message>
    <message>
        <source>--backup and --restore work on a pos.db file; back a server database up with its own tools (pg_dump).</source>
        <translation>--backup und --restore arbeiten mit einer pos.db-Datei; sichern Sie eine Server-Datenbank mit deren eigenen Werkzeugen (pg_dump).</translation>
    </message>
    <message>
        <source>Backed up %1 to %2; the copy passed the integrity check.</source>
        <translation>%1 nach %2 gesichert; die Kopie hat die Integritätsprüfung bestanden.</translation>
    </message>
    <message>
        <source>Restored %1 from %2; it passed the integrity check.</source>
        <translation>%1 aus %2 wiederhergestellt; die Datei hat die Integritätsprüfung bestanden.</translation>
    </message>
    <message>
        <source>no administrator password given (set POS_ADMIN_PASSWORD or run it on a terminal).</source>
        <translation>kein Administratorpasswort angegeben (setzen Sie POS_ADMIN_PASSWORD oder starten Sie es in einem Terminal).</translation>
    </message>
    <message>
        <source>Password for the first administrator: </source>
        <translation>Passwort für den ersten Administrator: </translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>Dasselbe Passwort noch einmal: </translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos; and a demo catalogue.</source>
        <translation>Die Tabellen auf dem Server mit dem Administrator &apos;%1&apos; und einem Demo-Katalog angelegt.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos;.</source>
        <translation>Die Tabellen auf dem Server mit dem Administrator &apos;%1&apos; angelegt.</translation>
    </message>
    <message>
        <source>%1 already exists; it is left as it is.</source>
        <translation>%1 existiert bereits; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos; and a demo catalogue.</source>
        <translation>%1 mit dem Administrator &apos;%2&apos; und einem Demo-Katalog angelegt.</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos;.</source>
        <translation>%1 mit dem Administrator &apos;%2&apos; angelegt.</translation>
    </message>
    <message>
        <source>%1 is not a database of the program: %2</source>
        <translation>%1 ist keine Datenbank des Programms: %2</translation>
    </message>
    <message>
        <source>%1 has no journal; pos_setup --upgrade adds it.</source>
        <translation>%1 hat kein Journal; pos_setup --upgrade fügt es hinzu.</translation>
    </message>
</context>
<context>
    <name>productClass</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Kestrovr Point of Sale</source>
        <translation>Kestrova Kasse</translation>
    </message>
    <message>
        <source>P ID</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Select Product from the List</source>
        <translation>Bitte ein Produkt aus der Liste wählen</translation>
    </message>
    <message>
        <source>Invalid Product</source>
        <translation>Unbekanntes Produkt</translation>
    </message>
    <message>
        <source>Product Deleted Successfully</source>
        <translation>Produkt gelöscht</translation>
    </message>
    <message>
        <source>Manage Product Details</source>
        <translation>Produktdaten verwalten</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Produktcode</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Search Product</source>
        <translation>Produkt suchen</translation>
    </message>
    <message>
        <source>Product Added Successfully</source>
        <translation>Produkt hinzugefügt</translation>
    </message>
    <message>
        <source>Product already present, try different</source>
        <translation>Dieses Produkt gibt es schon, bitte einen anderen Code wählen</translation>
    </message>
    <message>
        <source>Category, Code, Name and Price fields are required</source>
        <translation>Kategorie, Code, Bezeichnung und Preis sind Pflichtfelder</translation>
    </message>
    <message>
        <source>Product Updated Successfully</source>
        <translation>Produkt geändert</translation>
    </message>
    <message>
        <source>Please select product from list</source>
        <translation>Bitte ein Produkt aus der Liste wählen</translation>
    </message>
</context>
<context>
    <name>refundClass</name>
    <message>
        <source>No such receipt</source>
        <translation>Beleg nicht gefunden</translation>
    </message>
    <message>
        <source>Nothing left to refund</source>
        <translation>Nichts mehr zu erstatten</translation>
    </message>
    <message>
        <source>Please select an item to refund</source>
        <translation>Bitte einen Artikel zum Erstatten auswählen</translation>
    </message>
    <message>
        <source>A refund cannot be refunded</source>
        <translation>Eine Erstattung kann nicht erstattet werden</translation>
    </message>
    <message>
        <source>This bill was saved before payments were kept</source>
        <translation>Dieser Bon wurde gespeichert, bevor Zahlungen erfasst wurden</translation>
    </message>
    <message>
        <source>This item was already refunded</source>
        <translation>Dieser Artikel wurde bereits erstattet</translation>
    </message>
    <message>
        <source>This database keeps no refunds yet: run pos_setup --upgrade</source>
        <translation>Diese Datenbank speichert noch keine Erstattungen: pos_setup --upgrade ausführen</translation>
    </message>
    <message>
        <source>Kestrova Refund</source>
        <translation>Kestrova Erstattung</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>Receipt No.</source>
        <translation>Beleg-Nr.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>MwSt. %</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>Erstattet</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Refund Method</source>
        <translation>Erstattungsart</translation>
    </message>
    <message>
        <source>Sold %1 at %2, %3</source>
        <translation>Verkauft %1 an %2, %3</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Refund saved</source>
        <translation>Erstattung gespeichert</translation>
    </message>
</context>
<context>
    <name>salesClass</name>
    <message>
        <source>Total Qty</source>
        <translation>Menge gesamt</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Betrag gesamt</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>bill_no</source>
        <translation>Beleg-Nr.</translation>
    </message>
    <message>
        <source>bill_date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>item_name</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>bill_qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>bill_amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>bill_tax %</source>
        <translation>MwSt. %</translation>
    </message>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>Kestrova Kassensystem</translation>
    </message>
    <message>
        <source>Search Sales</source>
        <translation>Verkäufe suchen</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Save to Excel</source>
        <translation>Excel-Export</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Verkaufsdetails</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>Bitte ein Suchfeld auswählen</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>Kein Eintrag gefunden</translation>
    </message>
    <message>
        <source>Searching ... %1 lines found</source>
        <translation>Suche läuft … %1 Zeilen gefunden</translation>
    </message>
    <message>
        <source>The grid holds %1 lines, but a worksheet takes at most %2 below its header row. Narrow the search and save again.</source>
        <translation>Die Tabelle enthält %1 Zeilen, ein Arbeitsblatt fasst unter der Kopfzeile aber höchstens %2. Grenzen Sie die Suche ein und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Save Treeview Data</source>
        <translation>Tabellendaten speichern</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Please choose a location to save the file.</source>
        <translation>Bitte einen Speicherort für die Datei wählen.</translation>
    </message>
    <message>
        <source>Saving to Excel ...</source>
        <translation>Excel-Datei wird gespeichert …</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>storeClass</name>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>Kestrova Kassensystem</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>Filial-Nr.</translation>
    </message>
    <message>
        <source>Store ID to search for</source>
        <translation>Die gesuchte Filialnummer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Store Details</source>
        <translation>Filialdaten</translation>
    </message>
    <message>
        <source>Store ID of the picked row, read-only</source>
        <translation>Filialnummer der gewählten Zeile, nur lesbar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>License No</source>
        <translation>Lizenz-Nr.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Store ID.</source>
        <translation>Filial-Nr.</translation>
    </message>
    <message>
        <source>Store Name</source>
        <translation>Filialname</translation>
    </message>
    <message>
        <source>Store License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Store Info Updated Successfully</source>
        <translation>Filialdaten geändert</translation>
    </message>
    <message>
        <source>Invalid Store ID.</source>
        <translation>Unbekannte Filialnummer</translation>
    </message>
    <message>
        <source>Store ID. must be required</source>
        <translation>Bitte die Filialnummer angeben</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>Kein Eintrag gefunden</translation>
    </message>
    <message>
        <source>Store ID. should be required</source>
        <translation>Bitte die Filialnummer angeben</translation>
    </message>
</context>
<context>
    <name>userClass</name>
    <message>
        <source>Kestrova Payroll System</source>
        <translation>Kestrova Personalverwaltung</translation>
    </message>
    <message>
        <source>Search User</source>
        <translation>Benutzer suchen</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>User ID must be required</source>
        <translation>Bitte die Benutzerkennung angeben</translation>
    </message>
    <message>
        <source>Invalid User ID</source>
        <translation>Unbekannte Benutzerkennung</translation>
    </message>
    <message>
        <source>User Deleted Successfully</source>
        <translation>Benutzer gelöscht</translation>
    </message>
    <message>
        <source>User Added Successfully</source>
        <translation>Benutzer hinzugefügt</translation>
    </message>
    <message>
        <source>This user ID already assigned, try different ID</source>
        <translation>Diese Benutzerkennung ist schon vergeben, bitte eine andere wählen</translation>
    </message>
    <message>
        <source>User ID, Password and Name must be required</source>
        <translation>Benutzerkennung, Passwort und Name sind Pflichtfelder</translation>
    </message>
    <message>
        <source>User Updated Successfully</source>
        <translation>Benutzer geändert</translation>
    </message>
    <message>
        <source>Invalid Employee ID</source>
        <translation>Unbekannte Mitarbeiterkennung</translation>
    </message>
</context>
</TS>
