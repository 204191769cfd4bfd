<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>קובץ גיבוי ערוצים</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>קובץ גיבוי ערוצים (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>רשימת טרנספונדרים</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>רשימת ערוצים</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>אין טרנספונדר ברשימה ההיא</translation>
    </message>
</context>
<context>
    <name>ChannelIcons</name>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>מוצפן</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>נעול</translation>
    </message>
    <message>
        <source>new</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ערוץ</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>מוצפן</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>נעול</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>מס&apos;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>לוויין</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>טרנספונדר</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>נעילה</translation>
    </message>
</context>
<context>
    <name>Choice</name>
    <message>
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>רדיו</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>לא נעול</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>נעול</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>אוניברסלי</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>On</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>DiSEqC A</source>
        <translation>DiSEqC A</translation>
    </message>
    <message>
        <source>DiSEqC B</source>
        <translation>DiSEqC B</translation>
    </message>
    <message>
        <source>DiSEqC C</source>
        <translation>DiSEqC C</translation>
    </message>
    <message>
        <source>DiSEqC D</source>
        <translation>DiSEqC D</translation>
    </message>
    <message>
        <source>Mini A</source>
        <translation>Mini A</translation>
    </message>
    <message>
        <source>Mini B</source>
        <translation>Mini B</translation>
    </message>
    <message>
        <source>Vertical(14v)</source>
        <translation>אנכי (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>אופקי (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>אנכי</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>אופקי</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>התעלם</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>ערוצים שנוספו : %n</numerusform>
            <numerusform>ערוצים שנוספו : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>ערוצים שהוסרו : %n</numerusform>
            <numerusform>ערוצים שהוסרו : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>ערוצים שהוזזו : %n</numerusform>
            <numerusform>ערוצים שהוזזו : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>ערוצים ששמם שונה : %n</numerusform>
            <numerusform>ערוצים ששמם שונה : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>ערוצים ששונו : %n</numerusform>
            <numerusform>ערוצים ששונו : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>טרנספונדרים שנוספו : %n</numerusform>
            <numerusform>טרנספונדרים שנוספו : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>טרנספונדרים שהוסרו : %n</numerusform>
            <numerusform>טרנספונדרים שהוסרו : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>טרנספונדרים ששונו : %n</numerusform>
            <numerusform>טרנספונדרים ששונו : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>לוויינים ששונו : %n</numerusform>
            <numerusform>לוויינים ששונו : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>רשימות מועדפים ששונו : %n</numerusform>
            <numerusform>רשימות מועדפים ששונו : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3, מזהה שירות %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3, מזהה שירות %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: מספר טלוויזיה %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: מספר רדיו %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: שם &quot;%1&quot; -&gt; &quot;%2&quot;</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: מזהה שירות %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pmt_pid %2 -&gt; %3</source>
        <translation>~ %1: ערך PMT PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: video_pid %2 -&gt; %3</source>
        <translation>~ %1: ערך PID וידאו %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1: ערך PID שמע %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1: ערך PCR PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1: מסכת הצפנה CA %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: סוג שירות %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: נעילה %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: טרנספונדר %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= רשימת מועדפים %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ טרנספונדר %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- טרנספונדר %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: תדר %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: קצב סימבולים %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2: ערך FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2: פיילוט %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ לוויין %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- לוויין %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ לוויין %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>שם &quot;%1&quot; -&gt; &quot;%2&quot;</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>רשומות בחלק הטלוויזיה: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>רשומות בחלק הרדיו: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>LNB %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s LNB: %1 type and %2 power before, %3 %4 after.</extracomment>
        <translation>הגדרת LNB %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>22kHz %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s 22 kHz tone: %1 before, %2 after.</extracomment>
        <translation>צליל 22 KHz %1 -&gt; %2</translation>
    </message>
    <message>
        <source>DiSEqC %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s DiSEqC: %1 port and %2 DiSEqC 1.1 input before, %3 %4 after.</extracomment>
        <translation>יציאת DiSEqC %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>motor %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s motor position number: %1 before, %2 after.</extracomment>
        <translation>מיקום במנוע %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>אין שינויים.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>אין</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel would.</extracomment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>דיסק %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>תיקיות: %1, קבצים: %2, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>שטח פנוי : %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>שטח פנוי : לא ידוע</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>חיפוש ערוץ</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>ניקוי שדה החיפוש</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 מתוך %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>ברירת המחדל של המערכת</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>שפת החלונות:</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>SAT</source>
        <extracomment>Category: channels by satellite.</extracomment>
        <translation>SAT</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Category: the user lists.</extracomment>
        <translation>מועדפים</translation>
    </message>
    <message>
        <source>A-Z</source>
        <extracomment>Category: channels by first letter.</extracomment>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <extracomment>Category: free-to-air channels and those of each conditional access system.</extracomment>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <extracomment>Category: standard and high definition channels.</extracomment>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Category: channels new since the receiver&apos;s last saved state.</extracomment>
        <translation>חדשים</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>אחרים</translation>
    </message>
    <message>
        <source>FTA</source>
        <extracomment>Free-to-air, the FTA/CAS category&apos;s first entry.</extracomment>
        <translation>FTA</translation>
    </message>
    <message>
        <source>SD</source>
        <extracomment>Standard and high definition.</extracomment>
        <translation>SD</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Max. %1 %2!</source>
        <translation>%2: לכל היותר %1!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>אין שם ערוץ!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>מספר תווים מרבי</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>השם כבר קיים!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>טווח מזהה שירות</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>טווח PMT PID</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>טווח PID וידאו</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>טווח PID שמע</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>טווח PCR PID</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>הגעת למספר הטרנספונדרים המרבי!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>מגבלה</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>הטרנספונדר נוסף.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>למחוק את הטרנספונדר והערוצים?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>הרשימה הגיעה למספר הערוצים המרבי!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>הערוץ נוסף.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>למחוק את הערוץ?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>אין שם לוויין!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>טווח מיקום</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>אין תדר LNB!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>טווח LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>מספר מיקום לא חוקי</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>טווח</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>המיקום כבר קיים!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>טווח תדר</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>טווח קצב סימבולים</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>בחר FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>בחר קיטוב!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>בחר פיילוט!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>הטרנספונדר כבר קיים!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>מקסימום</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>ערוצי טלוויזיה</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>ערוצי רדיו</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>למחוק את הערוצים?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>PIN שגוי!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>החיבור נכשל!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>השרת התנתק!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>שגיאה בחיבור זיכרון USB!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>שגיאה בכתיבת הקובץ!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>שגיאת מידע בזיכרון USB!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>שגיאת נתונים!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>שגיאת שטח פנוי בזיכרון USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>הגרסה אינה תואמת!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>אין נתוני ערוצים!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>שגיאה בקריאת הקובץ!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>עדכן קודם את ה-STB!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>שגיאה!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>התקן VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>לצאת מהתוכנית?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>לעדכן את ה-STB?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>שגיאת עדכון!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>ה-STB עודכן</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>שגיאה בפתיחת הקובץ!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>הנתונים יוצאו!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>טווח מספר ערוץ</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>הזן שם חדש.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>לא מחובר זיכרון USB!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>בחר קובץ!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>הדיסק מלא!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>לבטל?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>להחליף את הקובץ?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>הקובץ לא קיים!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>שגיאה בשכתוב הקובץ!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>שגיאת שליחה!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>שגיאת קבלה!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>למחוק את התיקייה והקבצים?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>מחיקת התיקייה נכשלה!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>מחיקת הקובץ נכשלה!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>תו לא נתמך!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>שגיאת XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>לא נמצאו כפילויות.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>השם לא נתמך!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>שמות הושמטו!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>השטח הפנוי לא ידוע!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>הקבצים לא הועתקו!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>הנגן לא הופעל!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>ההיסטוריה לא נשמרה!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>הנתונים בממיר שונים!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>נדרש %1, פנוי %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>ועוד %1</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>תווים שלא ניתן לשלוח: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · נותרו %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>הממיר מציג מעבר שורה, טאב או תו בקרה אחר בשם זה כ-&quot;?&quot;, ולכן לא ניתן לבקש את הקובץ לפי שמו.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>להעתיק בכל זאת?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>הגעת למספר הלוויינים המרבי!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>למחוק רשומת היסטוריה זו?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, הורד מ-%2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, נשלח אל %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, שינויים שלא נשלחו של %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>זהו המצב האחרון שהורד מממיר זה.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>זהו המצב האחרון שנשלח לממיר זה.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>ביניהן המצב האחרון שהורד מממיר או נשלח אליו.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>רשומת ההיסטוריה השתנתה!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n קובץ לא הועתק:</numerusform>
            <numerusform>%n קבצים לא הועתקו:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n שם מהרשימה אינו יכול להיות קובץ והושמט:</numerusform>
            <numerusform>%n שמות מהרשימה אינם יכולים להיות קבצים והושמטו:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: %n בית שונה</numerusform>
            <numerusform>%1: %n בתים שונים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>למחוק %n רשומת היסטוריה?</numerusform>
            <numerusform>למחוק %n רשומות היסטוריה?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>הורד</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>נשלח</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>לא נשלח</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>שינויים שלא נשלחו</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>נוספו או הוסרו לוויינים</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>ללא שינויים</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>פגום</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>אינו בגודל של קובץ גיבוי</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>אינו קובץ גיבוי</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>לא ניתן לקריאה</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>שונה בבתים בלבד</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>החל</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>SatEditorIcons</name>
    <message>
        <source>TV</source>
        <translation>טלוויזיה</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>רדיו</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>מוצפן</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>נעול</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <extracomment>A size in bytes, in the plural form the count needs.</extracomment>
        <translation>
            <numerusform>%n בית</numerusform>
            <numerusform>%n בתים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: לא נתמך בממיר זה</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>אין תדר</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>אין קצב סימבולים</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>אין קיטוב</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>ערך שאינו מספר</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>קיטוב %1: קיטוב לא מוכר</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>מערכת %1: לא נתמכת בממיר זה</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>אפנון %1: אפנון לא מוכר</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 עם FEC auto: לא נתמך בממיר זה</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: FEC לא מוכר</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>תדר %1 MHz: מתחת ל-1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>תדר %1 MHz: מעל 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>קצב סימבולים %1 kS/s: מתחת ל-1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>קצב סימבולים %1 kS/s: מעל 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>לא ניתן לקליטה עם LNB זה</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>חוזר על טרנספונדר קודם בקובץ</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>אין מקום</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>הושמט: שינויים בלבד</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>הממיר אומת</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>לא ניתן לאמת</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>ערוצים מתוך %1 שחסרים ברשימה המוצגת:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>חסרים:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>מסומנים:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>נכנסים:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;חיפוש:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>שם, לוויין או טרנספונדר</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>סימון ה&amp;כול</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;ללא סימון</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>ערוצים חסרים</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ערוץ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>לוויין</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>טרנספונדר</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>רשימות מועדפים</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>לא ניתן להוספה</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>להכניס אותם גם ל&amp;רשימות המועדפים שלהם</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>רדיו</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>טלוויזיה</translation>
    </message>
</context>
<context>
    <name>tt::ApplyOrderDialog</name>
    <message>
        <source>matched by service:</source>
        <translation>הותאמו לפי מזהה שירות:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>הותאמו לפי שם:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>לא בייחוס:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>ערוצי ייחוס שלא נמצאו:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>רשימת הערוצים לעומת %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;לא בייחוס (יועברו לסוף):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>ערוצי ייחוס שלא &amp;נמצאו:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>לקחת גם את רשימות המועדפים ואת שמותיהן</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>שינויים</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>שינויים</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>הסתר שינויים</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>הצג שינויים</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>הוספת ערוץ</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>עריכת פרטי ערוץ</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>שם ערוץ :</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>סוג ערוץ :</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>מזהה שירות :</translation>
    </message>
    <message>
        <source>PMT PID :</source>
        <extracomment>PID: the packet identifier of the program map table.</extracomment>
        <translation>PMT PID :</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID וידאו :</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID שמע :</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PCR PID :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>נעילה :</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>תצוגת מספרי ערוצים</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>תצוגת מספרי ערוצים : </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החל</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>סגור</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>התחברות</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>כתובת IP :</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>התחבר</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>מחיקת תיקייה...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>מוחק...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>דיסק</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>בחירת דיסק</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>דיסקים</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>בחר</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>ערוצים כפולים</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>ערוץ (לוויין, טרנספונדר, מזהה שירות)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>מספר</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>רשימות מועדפים</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>מחיקת כפילויות</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2, העותק המסומן בכל קבוצה יישמר:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n ערוץ עם כפילויות</numerusform>
            <numerusform>%n ערוצים עם כפילויות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>%n עותק יימחק</numerusform>
            <numerusform>%n עותקים יימחקו</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>גודל</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>סייר קבצים</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>בחר את התיקייה ב-PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>בחירת תיקייה ב-PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>תיקייה ב-PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>תיקייה ב-STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>דיסק הממיר</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <extracomment>Arrow button: copies from the STB&apos;s pane to the PC&apos;s pane (left of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <extracomment>Arrow button: copies from the PC&apos;s pane to the STB&apos;s pane (right of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Copy the selected rows from the STB to the PC</source>
        <translation>העתקת השורות שנבחרו מה-STB ל-PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>העתקת השורות שנבחרו מה-PC ל-STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>העתקה ל-PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>העתקה ל-STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>הצג שוב את שתי התיקיות (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>מנגן את %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>מנגן… (הממיר תפוס)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>בחירת תיקייה</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>שם חדש:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>שם התיקייה:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>pane summary</comment>
        <extracomment>The line under a pane: %1 the folders, %2 the files, %3 their total size.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Folder</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>תיקייה אחת</numerusform>
            <numerusform>%n תיקיות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>קובץ אחד</numerusform>
            <numerusform>%n קבצים</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>העתקה ל-&amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>העתקה ל-&amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;שינוי שם</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;ניגון</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;יצירת תיקייה</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>קבצים ב-PC, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>קבצים ב-STB, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>מעתיק ל-PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>מעתיק ל-STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>מוחק</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>למחוק את הקובץ %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n קובץ</numerusform>
            <numerusform>%n קבצים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n תיקייה</numerusform>
            <numerusform>%n תיקיות</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>למחוק %1?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>למחוק %1 ו-%2?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>תיקייה חדשה</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>מצבי הממירים, החדש ביותר ראשון:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>ממיר</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>ערוצים</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>טרנספונדרים</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>שינויים לעומת הרשומה הקודמת</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>השוואה למצב הנוכחי</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>שחזור</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>ייצוא…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>הוספת ערוצים מרשומה זו…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 &quot;differs in bytes only&quot;, %2 the files that differ (&quot;chdata.dat&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <extracomment>A damaged history entry: %1 why, then its size in bytes.</extracomment>
        <translation>
            <numerusform>%1 (%n בית)</numerusform>
            <numerusform>%1 (%n בתים)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>חלק %1 מתוך 4 של הכתובת</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>ערוצי טלוויזיה</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>ערוצי רדיו</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;התחברות ל-STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;עדכון STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>&amp;ייצוא נתונים</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>י&amp;בוא נתונים</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>החלת &amp;סדר מגיבוי…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>ה&amp;שוואה לגיבוי…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>היס&amp;טוריה…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>עדכון טרנספונ&amp;דרים מ-satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>ייצ&amp;וא satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>הדפסת &amp;רשימת ערוצים…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>ייצוא רשימת ערו&amp;צים…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>יצי&amp;אה</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>עריכת רשימות &amp;מועדפים</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>עריכת רשימות &amp;לוויינים</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>חיפוש &amp;כפילויות…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>&amp;סייר קבצים</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>&amp;תצוגת מספרי ערוצים</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>ערכת תו&amp;וים…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>&amp;שפה…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;ביטול העברה</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;ביטול מחיקה</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;ביטול עריכה</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;ביטול ייבוא</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;ביטול הורדה</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;ביטול החלת סדר</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;ביטול עדכון טרנספונדרים</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;ביטול מחיקת כפילויות</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;ביטול שחזור</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;חזרה</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;חזרה על העברה</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;חזרה על מחיקה</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;חזרה על עריכה</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;חזרה על ייבוא</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;חזרה על הורדה</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;חזרה על החלת סדר</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;חזרה על עדכון טרנספונדרים</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;חזרה על מחיקת כפילויות</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;חזרה על שחזור</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>קטגוריות</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>רשימות</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>אופן קיבוץ הערוצים: SAT, מועדפים, A-Z, FTA/CAS ובטלוויזיה גם SD/HD. הקבוצה שנבחרה ממלאת את &quot;רשימות&quot;.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>הפריטים של הקבוצה שנבחרה, כמו הלוויינים או רשימות המועדפים שלה. הפריט שנבחר ממלא את &quot;ערוצים&quot;.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>ערוצים</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>ערכת תווים לשמות ללא בורר:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>מועדפים %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>הדפסת רשימת ערוצים</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>שינויים מ-%1 לרשימה המוצגת:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>שינויים מ-%1 %2 (%3) לרשימה המוצגת:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>הוס&amp;פת ערוצים מגיבוי…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;ביטול הוספת ערוצים</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;חזרה על הוספת ערוצים</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>להחליף?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>החלף הכול</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>דלג על הכול</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>הזן PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <extracomment>The receiver&apos;s personal identification number.</extracomment>
        <translation>PIN</translation>
    </message>
</context>
<context>
    <name>tt::ProgressWindow</name>
    <message>
        <source>File :</source>
        <extracomment>The bar of the file being copied.</extracomment>
        <translation>קובץ :</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>סה&quot;כ :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>שם הרשימה</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>עריכת רשימות לוויינים</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>עריכת טרנספונדר</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>הוספת טרנספונדר</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>מחיקת טרנספונדר</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>עדכון טרנספונדרים…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>עריכת ערוץ</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>הוספת ערוץ</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>מחיקת ערוץ</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>לוויין :</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>טרנספונדר :</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>ערוץ :</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ערוץ</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>טלוויזיה או רדיו</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>מוצפן</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>נעול</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>רשימת טרנספונדרים</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>עריכת פרטי לוויין</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>שם הלוויין :</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>מיקום :</translation>
    </message>
    <message>
        <source>LNB :</source>
        <translation>LNB :</translation>
    </message>
    <message>
        <source>22 KHz :</source>
        <extracomment>The 22 kHz tone the receiver sends to the LNB.</extracomment>
        <translation>22 KHz :</translation>
    </message>
    <message>
        <source>DiSEqC :</source>
        <translation>DiSEqC :</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 :</source>
        <translation>DiSEqC 1.1 :</translation>
    </message>
    <message>
        <source>LNB power :</source>
        <translation>מתח LNB :</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>מיקום במנוע :</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>חצי כדור</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>הוספת טרנספונדר</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>עריכת פרטי טרנספונדר</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>תדר :</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>קצב סימבולים :</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC :</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>קיטוב :</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>פיילוט :</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>מערכת שידור</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>לוויינים שהותאמו:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>לוויינים שאינם במסד הנתונים:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>טרנספונדרים שנוספו:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>טרנספונדרים ששונו:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>טרנספונדרים ללא שינוי:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>טרנספונדרים שאינם בקובץ:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>טרנספונדרים שדולגו:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(ללא לוויין)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>הטרנספונדרים של %1 מתוך %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>טרנספונדרים מתוך %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>הטרנספונדרים החדשים אינם נכנסים. &quot;החל שינויים בלבד&quot; לוקח את אלה ששונו; החדשים נחשבים כמדולגים (אין מקום).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>אין בקובץ לוויין ב-%1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>שינויי טרנספונדרים</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>לוויין / שינוי</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>טרנספונדר</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n נוסף</numerusform>
            <numerusform>%n נוספו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n שונה</numerusform>
            <numerusform>%n שונו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n לא בקובץ</numerusform>
            <numerusform>%n לא בקובץ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n דולג</numerusform>
            <numerusform>%n דולגו</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>satellite heading</comment>
        <extracomment>A satellite&apos;s heading: %1 is the satellite, %2 its counts.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of a satellite&apos;s heading.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>added</source>
        <comment>a transponder</comment>
        <translation>נוסף</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>שונה</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>דולג</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>skipped transponder</comment>
        <extracomment>%1 is the file&apos;s transponder, %2 why it was skipped.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not in the file</source>
        <comment>a transponder</comment>
        <translation>לא בקובץ</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>החל שינויים בלבד</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החל</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>עריכת רשימות מועדפים</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>סגור</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>רשימת מועדפים</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>ערוצים מתוך</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>ערוצי רשימת המועדפים</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>ערוצים להוספה</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>הוספה לרשימה</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>הסרה מהרשימה</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>הוספת הערוצים שנבחרו לרשימה (או גרירתם אליה)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>הסרת הפריטים שנבחרו מהרשימה</translation>
    </message>
</context>
</TS>
